// When the drums are heard, in each of the three modes.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/channels.h"
#include "tests/support/entry.h"
#include "tests/support/sound.h"
#include "tools/host/demo_song.h"

namespace brevond::test {
namespace {

using Times = std::vector<int>;

/// The rim shot, which starts at once and is soon over, on every step.
class ClockTest : public testing::Test {
 protected:
  // The sequencer isn't running yet, so these frames are silent and take nothing from the pattern.
  ClockTest() {
    plugin.SetRow(kRS, "XXXXXXXXXXXXXXXX");
    plugin.Render(2000);  // the gains fade in
  }

  // Times count from the start of this call, not from the start of the song.
  Times Hear(int frames) { return Onsets(plugin.Render(frames).left); }

  // Call it after FollowHost, which replaces the whole time record and so drops the loop.
  void Loop(double startQuarter, double endQuarter) {
    plugin.time->flags |= vst2::kLooping | vst2::kLoopValid;
    plugin.time->loopStartQuarter = startQuarter;
    plugin.time->loopEndQuarter = endQuarter;
  }

  void FollowHost(double tempo, double position = 0.0) {
    plugin.Set("Seq Mode", "Int. Seq/Ext. Clk");
    plugin.time = Playing(tempo, position);
  }

  HostedPlugin plugin{Entry(), 48000};
};

TEST_F(ClockTest, TheInternalClockRunsPausesAndResumes) {
  plugin.Set("Sequencer", "Run");
  EXPECT_EQ(Hear(11000), (Times{0, 6000}));
  plugin.Set("Sequencer", "Stop");
  EXPECT_EQ(Hear(20000), Times{});
  plugin.Set("Sequencer", "Run");
  plugin.Set("Shuffle Ch 8", "70 %");
  // The clock stood at 11000 during the stop. Step 2 at 12000 is therefore heard at 1000. Step 3
  // comes 70 % into its pair of 12000, at 20400, and is heard at 9400. Step 4 follows at 24000,
  // heard at 13000.
  EXPECT_EQ(Hear(14000), (Times{1000, 9400, 13000}));
}

TEST_F(ClockTest, TheHostClockNeedsAPlayingTransportAndLeavesTempoAlone) {
  plugin.Set("Sequencer", "Run");
  FollowHost(90.0);
  // At 90 a step lasts 8000 samples, and on the host's clock it is heard one sample after its
  // position.
  EXPECT_EQ(Hear(23000), (Times{1, 8001, 16001}));
  plugin.Set("Seq Mode", "Int. Seq");
  // Steps of 6000 again: the internal tempo is still 120, not the host's 90.
  EXPECT_EQ(Hear(19000), (Times{6000, 12000, 18000}));

  FollowHost(90.0);
  plugin.time->flags &= ~vst2::kPlaying;
  plugin.Render(5000);
  EXPECT_EQ(Hear(20000), Times{});
  plugin.time.reset();
  EXPECT_EQ(Hear(20000), Times{});
}

TEST_F(ClockTest, AHostWithoutATempoPlaysAt120) {
  plugin.Set("Tempo", "70");
  FollowHost(0.0);
  // Steps of 6000 samples mean 120. The plug-in's own 70 would give about 10286.
  EXPECT_EQ(Hear(13000), (Times{1, 6001, 12001}));
}

TEST_F(ClockTest, WaitsAtTheLoopStartWhenABlockRunsPastItsEnd) {
  plugin.SetRow(kRS, "X...X");
  // The loop ends at 24000, 1000 frames into a block that runs to 32000. Step 4 would start right
  // there but lies outside the loop, so the block stays silent. The next block is placed at 8000,
  // past the loop's start, and must play step 0 at once.
  FollowHost(120.0, 23000.0);
  Loop(0.0, 1.0);
  // Keeps the 9000 frames in a single block.
  plugin.blockSize = 9000;
  EXPECT_EQ(Hear(9000), Times{});
  plugin.time->samplePosition = 8000.0;
  EXPECT_EQ(Hear(9000), Times{0});
}

TEST_F(ClockTest, PlaysTheFirstStepOfALoopWhateverTheRounding) {
  plugin.SetRow(kRS, "X");
  for (int tempo = 100; tempo < 140; ++tempo) {
    // A bar is four quarters, so the loop from 28 to 32 is the eighth bar. Most tempos give a
    // length that is no whole number. The first call starts 100 samples before the end and
    // overruns it by 156, where the second one picks up.
    const double barSamples = 48000.0 * 240.0 / tempo;
    FollowHost(tempo, std::round(8 * barSamples) - 100);
    Loop(28.0, 32.0);
    EXPECT_EQ(Hear(256), Times{}) << tempo;
    plugin.time->samplePosition = std::round(7 * barSamples) + 156;
    EXPECT_EQ(Hear(5000), Times{0}) << tempo;
  }
}

TEST_F(ClockTest, PlaysOnWhenTheLoopHasNoBoundsOrLiesBehind) {
  FollowHost(120.0);
  // Looping is on, but the bounds aren't marked as valid.
  plugin.time->flags |= vst2::kLooping;
  EXPECT_EQ(Hear(12000), (Times{1, 6001}));
  // This loop ends at 6000, while the song has already reached 12000.
  Loop(0.0, 0.25);
  EXPECT_EQ(Hear(12000), (Times{1, 6001}));
}

TEST_F(ClockTest, SurvivesATransportThatJumpsAtRandom) {
  LoadDemoSong(plugin);
  // The fixed seed makes every run the same.
  std::mt19937 random(1);
  const auto anyNumber = [&] {
    constexpr double kWild[] = {0.0, -1.0, 1e-320, 1e300, -1e300, INFINITY, NAN};
    // One number in four is wild; the others spread evenly over the powers of two up to 2^24.
    return random() % 4 == 0 ? kWild[random() % std::size(kWild)]
                             : std::exp2(random() % 2400 / 100.0);
  };
  for (int block = 0; block < 2000; ++block) {
    FollowHost(anyNumber(), anyNumber());
    Loop(anyNumber(), anyNumber());
    plugin.time->quarterPosition = anyNumber();
    if (random() % 2 == 0) plugin.time->flags = static_cast<int32_t>(random());
    for (const int frames : {30, 20}) ASSERT_TRUE(std::isfinite(Peak(plugin.Render(frames))));
  }
  plugin.Set("Solo Ch 1", "On");
  // After the chaos the clock must still be exact. The song starts six seconds before zero, is
  // silent in the last 1000 frames before it and sounds in the first 1000 after.
  FollowHost(120.0, -6 * 48000.0);
  plugin.Render(6 * 48000 - 1000);
  EXPECT_LT(Peak(plugin.Render(1000)), 0.01);
  EXPECT_GT(Peak(plugin.Render(1000)), 0.1);
}

TEST_F(ClockTest, MidiPlaysOnlyNoteOnsOfTheKitAndOnlyInItsMode) {
  plugin.SendMidi(10, 0x90, 43, 127);
  EXPECT_EQ(Hear(1000), Times{});

  plugin.Set("Seq Mode", "Ext. Seq");
  // Neither the running sequencer nor the mute has any effect in this mode, as only the two notes
  // are heard.
  plugin.Set("Sequencer", "Run");
  plugin.Set("Mute Ch 8", "On");
  // Notes 35 and 44 lie just outside the kit's 36 to 43. The rest are a note-on without velocity,
  // a note-off, a controller and a system message.
  const uint8_t ignored[][3] = {{0x90, 35, 99}, {0x90, 44, 99}, {0x90, 43, 0},
                                {0x80, 43, 99}, {0xB0, 43, 99}, {0xF2, 43, 99}};
  for (const auto& [status, note, velocity] : ignored) plugin.SendMidi(5, status, note, velocity);
  // The status 0x99 is a note-on for another MIDI channel, which makes no difference. It is also
  // sent before the earlier note, so the order must come from the times.
  plugin.SendMidi(9000, 0x99, 43, 127);  // many blocks ahead
  plugin.SendMidi(100, 0x90, 43, 127);
  EXPECT_EQ(Hear(20000), (Times{100, 9000}));
}

TEST_F(ClockTest, AMidiNoteIsAFullStepScaledByItsVelocity) {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    HostedPlugin stepped(Entry(), 48000);
    stepped.SetRow(channel, "X");
    stepped.Set("Sequencer", "Run");
    Samples expected = stepped.Render(3000).left;
    // Velocity 32 counts as 32 / 128, exactly a quarter. With 127 as the divisor the difference
    // would far exceed the tolerance.
    for (double& sample : expected) sample *= 0.25;

    HostedPlugin played(Entry(), 48000);
    played.Set("Seq Mode", "Ext. Seq");
    played.SendMidi(0, 0x90, 36 + channel, 127);
    played.SendMidi(0, 0x90, 36 + channel, 32);  // the later one wins
    // Two silent renders would also match, so the sound has to be there.
    EXPECT_GT(Peak(expected), 0.01);
    EXPECT_LT(Distance(played.Render(3000).left, expected), 1e-12) << channel;
  }
}

}  // namespace
}  // namespace brevond::test
