/*
 * Checks what a host sees of the parameters: names, displayed texts, labels, rounding, text input
 * and step properties. Each test opens one instance, and the tables run on it in order, so a value
 * set by one case is still there for the next. SetParam and Param work from 0 to 1, while State()
 * holds real units, such as 40 to 200 BPM.
 */
#include "engine/parameters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/entry.h"

namespace brevond::test {
namespace {

using namespace vst2;

TEST(Parameters, HaveTheirPlacesNamesRangesAndShapes) {
  // The name, then what is shown at first and at 0, 0.4 and 1, then the label.
  const std::pair<int, const char*> rows[] = {
      {0, "Master Gain|0.50|0.00|0.40|1.00|"},
      {1, "Sequencer|Stop|Stop|Stop|Run|"},
      {2, "Mute Ch 1| Off| Off| Off|On|"},
      {9, "Mute Ch 8|Off|Off|Off|On|"},
      {10, "Solo Ch 1|Off|Off|Off|On|"},
      {25, "Pan Ch 8|0.00|-1.00|-0.20|1.00|"},
      {32, "CL Gain|0.50|0.00|0.40|1.00|"},
      {34, "BD Pitch|0|-12|-2|12|"},
      {35, "BD Decay|0.500|0.010|0.406|1.000|s"},
      {36, "BD Click|0.50|0.00|0.40|1.00|"},
      {37, "SD Pitch|0|-12|-2|12|"},
      {38, "SD Decay|0.050|0.010|0.029|0.400|s"},
      {39, "SD Snappy|0.50|0.00|0.40|1.00|"},
      {40, "LT Decay|0.100|0.020|0.058|0.800|s"},
      {41, "LT Pitch|0|-12|-2|12|"},
      {42, "HT Decay|0.050|0.010|0.029|0.400|s"},
      {43, "HT Pitch|0|-12|-2|12|"},
      {44, "CH Decay|0.050|0.001|0.033|0.200|s"},
      {45, "OH Decay|0.100|0.002|0.066|0.400|s"},
      {46, "CH M/N|0.50|0.00|0.40|1.00|"},
      {47, "OH M/N|0.50|0.00|0.40|1.00|"},
      {48, "CL Decay|0.020|0.010|0.034|0.200|s"},
      {49, "CL Tone|0.50|0.00|0.40|1.00|"},
      {50, "RS Tone|0.50|0.00|0.40|1.00|"},
      {51, "Step Length|1/16|1/2|1/8T|1/128|"},
      {52, "Tempo|120.0|40.0|104.0|200.0|BPM"},
      {53, "Seq Mode|Int. Seq|Int. Seq|Int. Seq/Ext. Clk|Ext. Seq|"},
      {54, "Shuffle Ch 1|50 %|50 %|58 %|70 %|"},
      {62, "Shuffle Master|1.00|0.00|0.40|1.00|"},
      {63, "CH Tone|0.50|0.00|0.40|1.00|"},
      {64, "OH Tone|0.50|0.00|0.40|1.00|"},
      {65, "Delay Time|0.50|0.01|0.41|1.00|"},
      {66, "Delay FB|0.50|0.00|0.40|1.00|"},
      {67, "Delay Mix|0.50|0.00|0.40|1.00|"},
      {75, "Del Send 8|0.00|0.00|0.40|1.00|"},
      {76, "Rev Send 1|0.00|0.00|0.40|1.00|"},
      {84, "Rev Damp|0.50|0.00|0.40|1.00|"},
      {85, "Rev Mix|0.50|0.00|0.40|1.00|"},
      {86, "Rev Size|0.50|0.00|0.40|1.00|"},
      {87, "RS Pitch|0|-12|-2|12|"},
      {88, "Delay Time|1/8|1/1|1/2T|1/32D|"},
  };
  const HostedPlugin plugin(Entry(), 44100);
  for (const auto& [index, expected] : rows) {
    std::string seen = plugin.AskText(kGetParamName, index) + "|";
    seen += plugin.AskText(kGetParamDisplay, index) + "|";
    for (const float value : {0.0F, 0.4F, 1.0F}) {
      plugin.SetParam(index, value);
      seen += plugin.AskText(kGetParamDisplay, index) + "|";
    }
    EXPECT_EQ(seen + plugin.AskText(kGetParamLabel, index), expected);
    EXPECT_EQ(plugin.Ask(kCanAutomate, index), 1);
  }
}

// Order matters for SD Decay: NAN must leave the 0.3 set by the case before it. SD Pitch keeps
// 0.52 unrounded although its display shows whole numbers.
TEST(Parameters, RoundAndClampWhatTheHostSets) {
  const struct {
    int index;
    float set, read;
  } cases[] = {{kSequencerRun, 0.49F, 0}, {kSequencerRun, 0.5F, 1}, {kStepLength, 0.52F, 0.5F},
               {kSDPitch, 0.52F, 0.52F},  {kSDDecay, 0.3F, 0.3F},   {kSDDecay, NAN, 0.3F},
               {kCHDecay, -0.5F, 0},      {kTempo, INFINITY, 1}};
  const HostedPlugin plugin(Entry(), 44100);
  for (const auto& [index, set, read] : cases) {
    plugin.SetParam(index, set);
    EXPECT_FLOAT_EQ(plugin.Param(index), read) << index << " set to " << set;
  }
}

// The tempo "nan" leaves the 200 to which "250" was clamped; read as 0 it would end at 40. "info"
// must give 0, not the upper limit that a leading "inf" would clamp to. "3" names no step length
// and gives 0, not the 4 left by "1/8T".
TEST(Parameters, ReadTheHostsTexts) {
  const struct {
    int index;
    std::string text;
    double value;
  } cases[] = {{kBDPitch, "7.5", 8},   {kBDPitch, " +3 up", 3},  {kBDPitch, "info", 0},
               {kSDPitch, "0.4", 0.4}, {kTempo, "250", 200},     {kTempo, "nan", 200},
               {kTempo, "-1e999", 40}, {kStepLength, "1/8T", 4}, {kStepLength, "3", 0},
               {kMuteCh1, "On", 1},    {kMuteCh1, "Off", 0},     {kPanCh1, "1e-999", 0}};
  const HostedPlugin plugin(Entry(), 44100);
  // Each case is copied because the plug-in is handed a writable buffer and the table is const.
  for (auto [index, text, value] : cases) {
    plugin.Ask(kSetParamFromText, index, 0, text.data());
    EXPECT_EQ(plugin.State().params[index], value) << text;
  }
}

TEST(Parameters, DescribeTheirSteps) {
  const HostedPlugin plugin(Entry(), 44100);
  const auto properties = [&](int index) {
    // Zeroed first, so that a field the plug-in leaves alone compares as 0.
    ParamProperties p{};
    plugin.Ask(kGetParamProperties, index, 0, &p);
    return std::tuple(p.flags, p.minimumInteger, p.maximumInteger, p.integerStep, p.largeStep);
  };
  EXPECT_EQ(properties(kSoloCh3), std::tuple(1, 0, 0, 0, 0.0F));
  EXPECT_EQ(properties(kRSPitch), std::tuple(10, -12, 12, 1, 0.0F));
  EXPECT_EQ(properties(kDelayTime), std::tuple(10, 0, 17, 1, 0.0F));
  EXPECT_EQ(properties(kTempo), std::tuple(4, 0, 0, 0, 0.1F));
}

}  // namespace
}  // namespace brevond::test
