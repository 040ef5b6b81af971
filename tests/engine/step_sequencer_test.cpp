/*
 * Runs the sequencer sample by sample, on its own clock or on host positions, and records when
 * each row fires and with what velocity. As the velocity equals the step number, one record tells
 * both time and cell. At 44100 and a tempo of 120 a step lasts 5512.5 samples and a pair of steps
 * 11025, which is where most of the expected numbers come from.
 */
#include "engine/step_sequencer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/note_values.h"

namespace brevond::test {
namespace {

/// Each cell's velocity is its step number, so that a firing tells which cell it was.
class SequencerTest : public testing::Test {
 protected:
  using Firings = std::vector<std::pair<int, int>>;  ///< position and step

  SequencerTest() {
    for (int row = 0; row < kChannelCount; ++row) {
      for (int step = 0; step < kStepCount; ++step) sequencer.SetVelocity(row, step, step);
      // Runs inside Tick, so the run helpers must set the time before they call it. The row is
      // captured by value because the loop variable changes.
      sequencer.BindRow(row, [this, row](double step) {
        fired[row].emplace_back(static_cast<int>(now), static_cast<int>(step));
      });
    }
    sequencer.SetTempo(120.0);
  }

  // The position passed is always 0, as the internal clock counts for itself. The first sample has
  // time 1, so step 0 is recorded at 1.
  void RunInternal(int samples) {
    for (int i = 0; i < samples; ++i) {
      ++now;
      sequencer.Tick(0.0, true);
    }
  }

  // A start that doesn't continue the last position is announced as a jump first, to the sample
  // before it.
  void RunHost(double from, int samples) {
    if (from != now + 1) sequencer.SkipTo(from - 1);
    for (int i = 0; i < samples; ++i) {
      now = from + i;
      sequencer.Tick(now, false);
    }
  }

  StepSequencer sequencer;
  PerChannel<Firings> fired;
  double now = 0.0;
};

TEST_F(SequencerTest, ShufflesOnlyTheOddStepsAndNotTheRunningStep) {
  sequencer.SetMasterShuffle(1.0);
  sequencer.SetShuffle(1, 62.0);
  sequencer.SetShuffle(2, 70.0);
  RunInternal(5513);
  EXPECT_EQ(sequencer.CurrentStep(), 0);
  RunInternal(1);
  EXPECT_EQ(sequencer.CurrentStep(), 1);
  RunInternal(11026 - 5514);
  EXPECT_EQ(sequencer.CurrentStep(), 2);
  sequencer.SetMasterShuffle(0.5);
  RunInternal(11000);
  // Row 1 at 62 % puts its odd step 6835.5 samples into the pair, heard at 6837. With half the
  // master shuffle, 62 becomes 56 %, or 6174 samples, heard at 6175. The even steps stay in place.
  EXPECT_EQ(fired[0], (Firings{{1, 0}, {5514, 1}, {11026, 2}, {11025 + 5514, 3}}));
  EXPECT_EQ(fired[1], (Firings{{1, 0}, {6837, 1}, {11026, 2}, {11025 + 6175, 3}}));
  EXPECT_EQ(fired[2].at(1), std::pair(7719, 1));
}

TEST_F(SequencerTest, SoloWinsOverMute) {
  const auto rowsHeard = [&] {
    fired = {};
    // Two steps, enough for each row that is heard to fire at least once.
    RunInternal(11025);
    std::string heard;
    for (const Firings& row : fired) heard += row.empty() ? '.' : 'X';
    return heard;
  };
  sequencer.SetMute(0, true);
  sequencer.SetMute(2, true);
  EXPECT_EQ(rowsHeard(), ".X.XXXXX");
  sequencer.SetSolo(2, true);
  sequencer.SetSolo(5, true);
  // A mute can change under a solo, without effect until the last solo ends: then row 0 is back
  // and row 2 is still muted.
  sequencer.SetMute(0, false);
  EXPECT_EQ(rowsHeard(), "..X..X..");
  sequencer.SetSolo(2, false);
  sequencer.SetSolo(5, false);
  EXPECT_EQ(rowsHeard(), "XX.XXXXX");
}

TEST_F(SequencerTest, FollowsTheAbsolutePosition) {
  RunHost(-100, 102);            // a pre-roll
  RunHost(3 * 11025 + 50, 100);  // a jump from inside one even step into another fires nothing
  EXPECT_EQ(sequencer.CurrentStep(), 6);
  RunHost(9 * 11025 - 4, 1);  // nor does one into an odd step; the pattern wraps at 16
  EXPECT_EQ(sequencer.CurrentStep(), 1);
  RunHost(now + 1, 10);
  // Pair 9 begins with step 18, which wraps to 2.
  EXPECT_EQ(fired[0], (Firings{{1, 0}, {9 * 11025 + 1, 2}}));

  // The internal clock starts from its own zero, untouched by the host's positions: four pairs are
  // eight steps.
  RunInternal(4 * 11025 + 10);
  EXPECT_EQ(sequencer.CurrentStep(), 8);
  sequencer.SetTempo(60.0);
  // The clock keeps its count of samples when the tempo changes. After 5 * 11025 + 10 samples,
  // with steps now 11025 long, it is in step 5.
  RunInternal(11025);
  EXPECT_EQ(sequencer.CurrentStep(), 5);
}

TEST_F(SequencerTest, FiresEveryStepOnceWhateverTheRounding) {
  for (const bool internal : {true, false}) {
    for (const auto& [rate, tempo] : {std::pair{48000.0, 126.0}, {44100.0, 117.0}}) {
      StepSequencer awkward;
      int steps = 0;
      awkward.BindRow(0, [&](double) { ++steps; });
      awkward.SetSampleRate(rate);
      awkward.SetTempo(tempo);
      // Steps of 5714.29 and 5653.85 samples, so nearly every boundary falls between two samples.
      // The bound is the length of 100 steps.
      for (int x = 1; x < 100 * rate * 15 / tempo; ++x) awkward.Tick(x, internal);
      EXPECT_EQ(steps, 100) << tempo;
    }
  }
}

TEST_F(SequencerTest, FiresTheStepAtEveryPairStartOfEveryTempoAndLength) {
  sequencer.SetSampleRate(48000.0);
  for (const std::string_view length : kStepLengthChoices) {
    sequencer.SetStepLength(WholeNotes(length));
    for (int tempo = 40; tempo <= 200; ++tempo) {
      sequencer.SetTempo(tempo);
      for (int pair = 1; pair < 60; ++pair) {
        // Two steps last 480 * length / tempo seconds. The single sample takes the jump, its
        // firings are dropped, and the next six straddle the boundary, from 2 before to 3 after.
        RunHost(std::round(pair * 48000.0 * 480.0 * WholeNotes(length) / tempo) - 3, 1);
        fired = {};
        RunHost(now + 1, 6);
        ASSERT_EQ(fired[0].size(), 1U) << length << " at " << tempo << ", pair " << pair;
        ASSERT_EQ(fired[0][0].second, 2 * pair % kStepCount);
      }
    }
  }
}

}  // namespace
}  // namespace brevond::test
