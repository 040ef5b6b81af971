/*
 * Gives the plug-in's parameters their names, defaults, ranges and display texts. A table covers
 * the continuous ones that exist once, a loop those that repeat for each channel, and single calls
 * the remaining switches, whole numbers and lists. Small helpers build the definitions that recur.
 * Each parameter is addressed by its ParamId, so the order of the calls does not decide its index.
 */
#include "engine/parameters.h"

#include <string>

#include "engine/channels.h"
#include "engine/note_values.h"
#include "framework/plugin/plugin_base.h"

namespace brevond {
namespace {

using Definition = IParam::Definition;

// The index of a text is the parameter's value, which ApplyParam casts to SeqMode, so the order
// must match that enum.
constexpr auto kSeqModeChoices =
    std::to_array<std::string_view>({"Int. Seq", "Int. Seq/Ext. Clk", "Ext. Seq"});
// The texts repeat a sum in ApplyChannelParam, index * 4 + 50: index 3 gives 62. Change both
// together.
constexpr auto kShuffleChoices =
    std::to_array<std::string_view>({"50 %", "54 %", "58 %", "62 %", "66 %", "70 %"});

/// A setting from 0 to 1.
Definition Amount(std::string name, double defaultValue = 0.5, std::string_view group = {}) {
  return {.name = std::move(name), .defaultValue = defaultValue, .group = group};
}

/// Semitones that are shown whole but not rounded.
Definition Pitch(std::string name) { return {std::move(name), 0.0, -12.0, 12.0, 1.0}; }

// The default and the limits are in seconds: "LT Decay" starts at 0.1 and runs from 0.02 to 0.8.
// "BD Decay" does not come through here, so it keeps the default shape and unit.
Definition Decay(std::string name, double defaultValue, double minimum, double maximum,
                 double exponent) {
  Definition decay{std::move(name), defaultValue, minimum, maximum, 0.001, "s"};
  decay.shape = {exponent};
  decay.unit = ParamUnit::kSeconds;
  return decay;
}

void DefineDoubles(IPluginBase& plugin) {
  // Rows may stand in any order, since each carries its own ParamId.
  const std::pair<ParamId, Definition> table[] = {
      {kMasterGain, Amount("Master Gain")},
      {kBDDecay, {"BD Decay", 0.5, 0.01, 1.0, 0.001, "s"}},
      {kBDClick, Amount("BD Click")},
      {kSDPitch, Pitch("SD Pitch")},
      {kSDDecay, Decay("SD Decay", 0.05, 0.01, 0.4, 3.3)},
      {kSDSnappy, Amount("SD Snappy")},
      {kLTDecay, Decay("LT Decay", 0.1, 0.02, 0.8, 3.3)},
      {kLTPitch, Pitch("LT Pitch")},
      {kHTDecay, Decay("HT Decay", 0.05, 0.01, 0.4, 3.3)},
      {kHTPitch, Pitch("HT Pitch")},
      {kCHDecay, Decay("CH Decay", 0.05, 0.001, 0.2, 2.0)},
      {kOHDecay, Decay("OH Decay", 0.1, 0.002, 0.4, 2.0)},
      {kCHMetalNoise, Amount("CH M/N")},
      {kOHMetalNoise, Amount("OH M/N")},
      {kCLDecay, Decay("CL Decay", 0.02, 0.01, 0.2, 2.25)},
      {kCLTone, Amount("CL Tone")},
      {kRSTone, Amount("RS Tone")},
      {kTempo, {"Tempo", 120.0, 40.0, 200.0, 0.1, "BPM"}},
      {kShuffleMaster, Amount("Shuffle Master", 1.0)},
      {kCHTone, Amount("CH Tone")},
      {kOHTone, Amount("OH Tone")},
      // Nothing reads it and kDelayTime has the same name, but saved songs count on its place.
      {kDelayTimeContinuous, {"Delay Time", 0.5, 0.01, 1.0}},
      {kDelayFeedback, Amount("Delay FB")},
      {kDelayMix, Amount("Delay Mix")},
      {kReverbDamp, Amount("Rev Damp")},
      {kReverbMix, Amount("Rev Mix")},
      {kReverbSize, Amount("Rev Size")},
  };
  for (const auto& [index, definition] : table) plugin.ParamAt(index).DefineDouble(definition);
}

void DefineChannel(IPluginBase& plugin, int channel) {
  // Relies on the ids of a group being consecutive and in channel order: for channel 2, kMuteCh1 +
  // 2 is the mute of "Ch 3". ApplyChannelParam subtracts the first id to get the channel back.
  const auto param = [&](ParamId first) -> IParam& { return plugin.ParamAt(first + channel); };
  // Channels count from 0, but the names count from 1.
  const std::string number = std::to_string(channel + 1);

  // Hosts may have stored the first channel's off text, blank and all.
  param(kMuteCh1).DefineBool("Mute Ch " + number, false, "Mute", channel == 0 ? " Off" : "Off",
                             "On");
  param(kSoloCh1).DefineBool("Solo Ch " + number, false, "Solo", "Off", "On");
  param(kPanCh1).DefineDouble({.name = "Pan Ch " + number, .minimum = -1.0, .group = "Panner"});
  param(kBDGain).DefineDouble(Amount(std::string(kChannelCodes[channel]) + " Gain"));
  param(kShuffleCh1).DefineEnum("Shuffle Ch " + number, 0, kShuffleChoices, "Shuffle", "Shuffle");
  // Both sends start at 0 instead of Amount's usual 0.5, so no channel feeds the delay or the
  // reverb until its send is raised.
  param(kDelaySend1).DefineDouble(Amount("Del Send " + number, 0.0, "Delay Send"));
  param(kReverbSend1).DefineDouble(Amount("Rev Send " + number, 0.0, "Rev Send"));
}

}  // namespace

void DefineParameters(IPluginBase& plugin) {
  DefineDoubles(plugin);
  for (int channel = 0; channel < kChannelCount; ++channel) DefineChannel(plugin, channel);
  plugin.ParamAt(kSequencerRun).DefineBool("Sequencer", false, "", "Stop", "Run");
  // The bass drum and the rim shot are tuned in whole semitones, unlike the snare and the toms,
  // which use Pitch.
  plugin.ParamAt(kBDPitch).DefineInt("BD Pitch", 0, -12, 12);
  plugin.ParamAt(kRSPitch).DefineInt("RS Pitch", 0, -12, 12);
  // Defaults of lists are indexes: 5 is "1/16" here, and 3 is "1/8" for kDelayTime below. A choice
  // inserted before them would shift their meaning.
  plugin.ParamAt(kStepLength).DefineEnum("Step Length", 5, kStepLengthChoices);
  plugin.ParamAt(kSeqMode).DefineEnum("Seq Mode", kSeqModeInternal, kSeqModeChoices);
  plugin.ParamAt(kDelayTime).DefineEnum("Delay Time", 3, kDelayDivisionChoices);
}

}  // namespace brevond
