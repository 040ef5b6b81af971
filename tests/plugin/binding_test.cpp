// What a host asks before it plays, and what a careless one passes.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <algorithm>
#include <cmath>

#include "tests/support/entry.h"
#include "tests/support/sound.h"
#include "tools/host/demo_song.h"

namespace brevond::test {
namespace {

using namespace vst2;

TEST(Binding, IntroducesAnInstrument) {
  const HostedPlugin plugin(Entry(), 44100);
  const Effect& record = *plugin.Record();
  EXPECT_EQ(
      std::tuple(record.programCount, record.paramCount, record.inputCount, record.outputCount),
      std::tuple(1, 89, 0, 2));
  // The lowest flag is masked out, so its state doesn't matter here.
  EXPECT_EQ(std::tuple(record.uniqueId, record.version, record.latency, record.flags & ~1),
            std::tuple(0x54694264, 10000, 0, 0x1130));
  EXPECT_EQ(plugin.AskText(kGetEffectName), "BrevondDemo");
  EXPECT_EQ(plugin.AskText(kGetVendorName), "Talvexor Instruments");
  EXPECT_EQ(plugin.AskText(kGetProductName), "");
  EXPECT_EQ(plugin.AskText(kGetProgramNameAt, 0), "Empty");
  EXPECT_EQ(plugin.Ask(kGetVendorVersion), 10000);
  EXPECT_EQ(plugin.Ask(kGetInterfaceVersion), 2400);
  EXPECT_EQ(plugin.Ask(kGetCategory), 2);

  // The answers are 1 for yes, -1 for no and 0 for not known. The names are strings rather than
  // literals because a request takes a pointer to writable text.
  std::pair<std::string, int> abilities[] = {{"receiveVstEvents", 1},
                                             {"receiveVstMidiEvent", 1},
                                             {"sendVstMidiEvent", -1},
                                             {"makeCoffee", 0}};
  for (auto& [ability, answer] : abilities) {
    EXPECT_EQ(plugin.Ask(kCanDo, 0, 0, ability.data()), answer) << ability;
  }
  PinProperties pin{};
  EXPECT_EQ(plugin.Ask(kGetOutputProperties, 0, 0, &pin), 1);
  EXPECT_EQ(pin.flags, kPinActive | kPinStartsStereoPair);
  // Outputs are numbered 0 and 1, so 2 is the first without an answer.
  EXPECT_EQ(plugin.Ask(kGetOutputProperties, 2, 0, &pin), 0);
}

TEST(Binding, CutsTextsToTheHostsBuffer) {
  const HostedPlugin plugin(Entry(), 44100);
  std::string name(300, 'n');
  plugin.Ask(kSetProgramName, 0, 0, name.data());
  std::string buffer(30, '?');
  plugin.Ask(kGetProgramName, 0, 0, buffer.data());
  // 23 letters and the closing zero fill 24 bytes, and the last six of the 30 must be left alone.
  // Adding the zero as a single character keeps it in the string.
  EXPECT_EQ(buffer, std::string(23, 'n') + '\0' + "??????");
  EXPECT_EQ(plugin.Chunk(kBankChunk).size(), 1760U + 255U);
}

TEST(Binding, WritesNothingBehindTheFieldsThatItAnswers) {
  const HostedPlugin plugin(Entry(), 44100);
  for (const auto& [request, size] :
       {std::pair(kGetOutputProperties, 80), std::pair(kGetParamProperties, 104)}) {
    // The 48 extra bytes are a guard. The first question mark must stand exactly at the record's
    // size, so each byte of the record has been written and none behind it.
    std::string record(size + 48, '?');
    EXPECT_EQ(plugin.Ask(request, 0, 0, record.data()), 1);
    EXPECT_EQ(record.find('?'), size);
    EXPECT_EQ(record.substr(size), std::string(48, '?'));
  }
}

// Both instances play the same song for the same time, but only one gets the bad calls. If any of
// these changed its state, the sound at the end would differ.
TEST(Binding, IgnoresWhatMakesNoSense) {
  HostedPlugin abused(Entry(), 48000);
  HostedPlugin untouched(Entry(), 48000);
  for (HostedPlugin* plugin : {&abused, &untouched}) {
    LoadDemoSong(*plugin);
    plugin->Render(20000);
  }

  Effect* record = abused.Record();
  std::array<char, 256> buffer{};
  for (const int32_t index : {-1, 89, INT32_MIN, INT32_MAX}) {
    for (int32_t request = -1; request < 100; ++request) {
      // Opening and closing are left out because they are about the life of the plug-in, which has
      // to go on playing afterwards.
      if (request != kClose && request != kOpen) abused.Ask(request, index, -1, nullptr, -1.0F);
    }
    for (const int32_t request : {kGetParamName, kGetParamDisplay, kGetParamLabel, kCanAutomate,
                                  kGetParamProperties, kSetParamFromText, kGetProgramNameAt}) {
      EXPECT_EQ(abused.Ask(request, index, 0, buffer.data()), 0);
      // Here the index is valid, but there is no buffer to write to or read from.
      abused.Ask(request, 0);
    }
    // The program number travels in the value, not in the index.
    abused.Ask(kSetProgram, 0, index);
    abused.SetParam(index, 1.0F);
    EXPECT_EQ(abused.Param(index), 0.0F);
  }
  // Each of these must leave the rate at 48000, or the two sounds would drift apart.
  for (const double rate : {0.0, 999.0, 1000001.0, double{NAN}, double{INFINITY}}) {
    abused.SetSampleRate(rate);
  }
  abused.Ask(kSetBlockSize, 0, 0);
  abused.Ask(kSetChunk, 1, -5, buffer.data());
  // Lays out an event list that announces two events and has two null pointers behind its header.
  const struct {
    EventList header;
    MidiEvent* events[2];
  } missingEvents{{2, 0}, {}};
  abused.Ask(kProcessEvents, 0, 0, const_cast<EventList*>(&missingEvents.header));
  // A missing array of outputs, like a negative frame count, must not move the song on. Otherwise
  // the two instances would be out of step below.
  record->processFloat(record, nullptr, nullptr, 64);
  abused.RenderBlock(nullptr, nullptr, -64);
  EXPECT_EQ(record->dispatch(nullptr, kGetVendorVersion, 0, 0, nullptr, 0.0F), 0);

  abused.RenderBlock(nullptr, nullptr, 64);  // missing channels still take their time
  untouched.Render(64);
  EXPECT_EQ(abused.Render(20000), untouched.Render(20000));
}

TEST(Binding, RendersTheSameInEitherPrecisionAndRestoresTheFloatingPointMode) {
  constexpr int kFrames = 5000;  // more than was announced
  HostedPlugin wide(Entry(), 48000, 64);
  HostedPlugin narrow(Entry(), 48000, 64);
  LoadDemoSong(wide);
  LoadDemoSong(narrow);

  // Filled with 1 so that a sample left unwritten, or added to instead of replaced, would show.
  std::vector<float> left(kFrames, 1.0F);
  std::vector<float> right(kFrames, 1.0F);
  std::array outputs{left.data(), right.data()};
  // The low six bits of the register are exception flags that ordinary arithmetic may set. The
  // others hold the mode: rounding, exception masks and the treatment of denormals.
  constexpr unsigned kControlBits = 0xFFC0;
  const unsigned mode = _mm_getcsr() & kControlBits;
  narrow.Record()->processFloat(narrow.Record(), nullptr, outputs.data(), kFrames);
  EXPECT_EQ(_mm_getcsr() & kControlBits, mode);

  const Stereo expected = wide.Render(kFrames);
  // Narrowing the double output must give exactly the float output, with no tolerance.
  EXPECT_EQ(left, std::vector<float>(expected.left.begin(), expected.left.end()));
  EXPECT_EQ(right, std::vector<float>(expected.right.begin(), expected.right.end()));
}

TEST(Binding, HandsTheHostNoDenormalFloats) {
  HostedPlugin plugin(Entry(), 8000);
  plugin.Set("Seq Mode", "Ext. Seq");
  plugin.SendMidi(0, 0x90, 38, 127);
  plugin.SendMidi(100, 0x90, 38, 127);  // its fade takes every size on the way to zero
  // Long enough for the sound to end in exact zeros. A value such as 1e-40 is still normal as a
  // double and becomes subnormal only when narrowed to float.
  std::vector<float> samples(100000);
  // The right channel is missing, and the left must be rendered all the same.
  std::array<float*, 2> outputs{samples.data(), nullptr};
  plugin.Record()->processFloat(plugin.Record(), nullptr, outputs.data(), 100000);
  EXPECT_TRUE(
      std::ranges::none_of(samples, [](float x) { return std::fpclassify(x) == FP_SUBNORMAL; }));
  EXPECT_EQ(samples.back(), 0.0F);
}

}  // namespace
}  // namespace brevond::test
