/*
 * Renders short pieces through hosted instances and checks the samples against fixed values,
 * against other renderings, or by their peaks and onsets. Two renderings that should agree are
 * compared exactly, so state that leaks between instances or depends on block length shows up.
 * Successive calls of Render continue one performance, which lets a test change settings in the
 * middle of a sound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "engine/channels.h"
#include "engine/parameters.h"
#include "tests/support/entry.h"
#include "tests/support/sound.h"
#include "tools/host/demo_song.h"

namespace brevond::test {
namespace {

TEST(Sound, MatchesARenderingThatWasComputedIndependently) {
  // Every parameter is away from its default and differs from its neighbours, so that any two
  // that were swapped would show.
  HostedPlugin plugin(Entry(), 48000);
  for (int row = 0; row < kChannelCount; ++row) plugin.SetRow(row, "XxXxXxXxXxXxXxXx");
  // 37 and 89 share no factor, so a value recurs only 89 indices later: index 25 gets (925 % 89 +
  // 5) / 100 = 0.40 and index 26 gets 0.77. Mute and solo lie before kPanCh1 and stay off, and the
  // mode stays on the internal sequencer.
  for (int index = kPanCh1; index < kParamCount; ++index) {
    if (index != kSeqMode) plugin.SetParam(index, static_cast<float>(index * 37 % 89 + 5) / 100.0F);
  }
  plugin.SetParam(kMasterGain, 0.125F);
  plugin.SetParam(kStepLength, 0.5F);
  plugin.SetParam(kDelayTime, 0.25F);
  plugin.SetParam(kSequencerRun, 1.0F);

  const struct {
    int index;
    double left, right;
  } expected[] = {
      {40, 0.006084346, 0.009899417},     {700, 0.008331528, -0.104168071},
      {1600, 0.022694190, 0.037797428},   {5000, 0.086083550, 0.047322862},
      {6900, -0.077032378, -0.065174302}, {7700, -0.094769265, -0.073509580},
      {9100, -0.083046215, -0.087606009}, {20000, 0.029899834, 0.013752157},
      {33333, 0.045278372, -0.022496141}, {47999, -0.016523993, 0.089625143},
  };
  const Stereo sound = plugin.Render(48000);
  for (const auto& [index, left, right] : expected) {
    EXPECT_NEAR(sound.left[index], left, 1e-7) << index;
    EXPECT_NEAR(sound.right[index], right, 1e-7) << index;
  }
}

TEST(Sound, IsLimitedOnThePositiveSideOnly) {
  HostedPlugin plugin(Entry(), 44100);
  plugin.SetRow(kLT, "X");
  for (const int index : {kMasterGain, kLTGain, kSequencerRun}) plugin.SetParam(index, 1.0F);
  // For a temporary range, minmax returns copies, so both values outlive the rendering.
  const auto [lowest, highest] = std::ranges::minmax(plugin.Render(4000).right);
  EXPECT_EQ(highest, 0.9999);
  EXPECT_LT(lowest, -1.5);
}

// At 120 BPM a sixteenth lasts about 5512 frames, so without the mute later steps would add onsets
// within the 15000 frames. The echo follows the hit by an eighth, 11025 frames. The mute is still
// on after the reset, so only leftover sound could be heard there.
TEST(Sound, RingsOutWhenMutedButNotPastAReset) {
  HostedPlugin plugin(Entry(), 44100);
  plugin.SetRow(kRS, "XXXX");
  plugin.Set("Del Send 8", "1");
  plugin.Set("Sequencer", "Run");
  plugin.Render(100);
  plugin.Set("Mute Ch 8", "On");
  EXPECT_EQ(Onsets(plugin.Render(15000).left).size(), 2U);  // the rest of the hit, and its echo
  plugin.Ask(vst2::kSwitchOnOff, 0, 0);
  EXPECT_LT(Peak(plugin.Render(15000)), 1e-12);
}

// 1/1D is six beats: 3 s at the initial 120 BPM, but 8 s at 45 BPM, which is refused, so the echo
// stays 3 s away. The pattern needs 16 * 0.333 = 5.33 s to repeat, so the 3.75 s rendered hold one
// hit and its echo.
TEST(Sound, KeepsTheDelayTimeThatFittedLastEvenWithinOneBlock) {
  HostedPlugin plugin(Entry(), 8000);
  plugin.SetRow(kRS, "X");
  plugin.Set("Del Send 8", "1");
  plugin.Set("Delay Time", "1/1D");
  plugin.Set("Tempo", "45");
  plugin.Set("Sequencer", "Run");
  const std::vector<int> onsets = Onsets(plugin.Render(30000).left);
  ASSERT_EQ(onsets.size(), 2U);
  EXPECT_NEAR(onsets[1], 3 * 8000, 3);
}

TEST(Sound, IsThatOfTheDefaultsBeforeTheHostHasOpenedIt) {
  HostedPlugin unopened(Entry());
  HostedPlugin opened(Entry(), 44100);
  for (HostedPlugin* plugin : {&unopened, &opened}) {
    // kSeqMode at 1 selects the external sequencer, so the sound comes from the notes sent below.
    for (const int index : {kDelaySend2, kReverbSend1, kSeqMode}) plugin->SetParam(index, 1.0F);
    for (int k = 0; k < kChannelCount; ++k) plugin->SendMidi(k * 500, 0x90, 36 + k, 100);
  }
  EXPECT_EQ(unopened.Render(20000), opened.Render(20000));
}

TEST(Sound, DoesNotDependOnHowTheSongIsCutIntoBlocks) {
  constexpr int kFrames = 40000;
  std::mt19937 random(1);
  // The uncut rendering comes first and is the reference for the others. At least a third of the
  // random lengths are 0, and such empty blocks must change nothing.
  const std::function<int()> cuts[] = {[] { return kFrames; }, [] { return 1; }, [] { return 77; },
                                       [&] { return random() % 3 == 0 ? 0 : random() % 2000; }};
  for (const char* mode : {"Int. Seq", "Int. Seq/Ext. Clk", "Ext. Seq"}) {
    std::vector<Stereo> results;
    for (const auto& nextLength : cuts) {
      HostedPlugin plugin(Entry(), 44100);
      LoadDemoSong(plugin);
      plugin.Set("Seq Mode", mode);
      plugin.time = Playing(133.0, -500.0);
      // The offsets reach 15 * 2345 = 35175, far beyond a short first block, so notes must wait
      // for the block that holds their frame.
      for (int i = 0; i < 16; ++i) plugin.SendMidi(i * 2345, 0x90, 36 + i % 8, 100);

      Stereo& sound = results.emplace_back(Stereo{Samples(kFrames), Samples(kFrames)});
      for (int done = 0, length = 0; done < kFrames; done += length) {
        length = std::min(nextLength(), kFrames - done);
        plugin.RenderBlock(&sound.left[done], &sound.right[done], length);
      }
      // Without this, silent renderings would pass by agreeing with each other.
      EXPECT_GT(Peak(sound), 0.1) << mode;
      EXPECT_EQ(sound, results.front()) << mode;
    }
  }
}

TEST(Sound, KeepsItsLevelThroughChangesOfRate) {
  HostedPlugin plugin(Entry(), 44100);
  LoadDemoSong(plugin);
  plugin.Set("Seq Mode", "Int. Seq/Ext. Clk");
  for (const int rate : {8000, 768000, 11025, 192000, 16000, 384000, 22050, 88200}) {
    plugin.SetSampleRate(rate);
    plugin.time = Playing(200.0);
    // A third of a second at every rate, so that the peaks cover the same stretch of music.
    const double peak = Peak(plugin.Render(rate / 3));
    EXPECT_TRUE(peak > 0.3 && peak < 1.2) << peak << " at " << rate;
  }
}

TEST(Sound, IsTheSameInFiftyInstancesBesideOneAtAnotherRate) {
  std::vector<std::unique_ptr<HostedPlugin>> plugins;
  plugins.reserve(50);
  for (int i = 0; i < 50; ++i) plugins.push_back(std::make_unique<HostedPlugin>(Entry(), 96000));
  Stereo first;
  for (const auto& plugin : plugins) {
    LoadDemoSong(*plugin);
    plugin->Set("Delay Time", "1/32T");
    plugin->Set("Del Send 1", "1");
    plugin->Set("Rev Send 1", "1");
    const Stereo sound = plugin->Render(8000);
    if (first.left.empty()) first = sound;
    ASSERT_EQ(sound, first);
    // Opened and closed between renderings: anything shared that was recomputed for 22050 would
    // alter the next of the fifty, which already exists.
    const HostedPlugin neighbour(Entry(), 22050);
  }
}

}  // namespace
}  // namespace brevond::test
