// Which steps are heard on the host's clock, and when, in hosts that behave in different ways.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/channels.h"
#include "tests/support/entry.h"
#include "tests/support/sound.h"

namespace brevond::test {
namespace {

constexpr double kRate = 44100.0;
// 220.5 samples, the most by which a hit may miss its time when host and plug-in disagree about
// the tempo.
constexpr double kFiveMilliseconds = 0.005 * kRate;

using Times = std::vector<int>;
using TempoMap = double (*)(double quarter);

double QuarterSamples(double tempo) { return kRate * 60.0 / tempo; }

// How a simulated host departs from an ideal one. The defaults describe a host that reports exact
// quarters, a steadily growing sample count and the true tempo.
struct Habits {
  int blockSize = 1024;
  bool roundsQuarters = false;    ///< to 1/1920
  // The count then jumps with the tempo. At quarter 2 a change from 120 to 140 takes it from 44100
  // back to 37800, though the song has moved on.
  bool recountsSamples = false;   ///< from its quarters, at the present tempo
  double reportedTempo = 0.0;     ///< in place of the true one
  bool splitsAtLoopEnd = false;   ///< else it wraps only between blocks
  double landsPastLoopStart = 0;  ///< by this many samples more than it should
};

/// A host that plays a song with the rim shot on every step, and knows when each step is due.
class Song {
 public:
  Song(TempoMap map, const Habits& hostHabits) : tempoAt(map), habits(hostHabits) {
    plugin.SetRow(kRS, "XXXXXXXXXXXXXXXX");
    plugin.Set("Seq Mode", "Int. Seq/Ext. Clk");
    Stop();
  }

  // Only the transport goes away. The song keeps its own position, so the next Play goes on from
  // there.
  void Stop() {
    plugin.time.reset();
    plugin.Render(3000);  // the last hit dies away
  }

  /// The sample count is that of a song that has had the tempo of its start all the way here.
  void Locate(double toQuarter) {
    quarter = toQuarter;
    sample = std::round(quarter * QuarterSamples(tempoAt(0.0)));
  }

  /// When hits start within the next frames. `due` becomes when they should.
  Times Play(int frames) {
    // Works block by block as a host does: report the position of the first frame, move the song
    // through the block while noting the steps that fall due, then render it. The plug-in thus
    // learns of a tempo change inside a block only with the next report.
    due.clear();
    Stereo sound;
    while (std::ssize(sound.left) < frames) {
      const int done = static_cast<int>(sound.left.size());
      Report();
      int count = 0;
      for (; count < std::min(habits.blockSize, frames - done); ++count) {
        // Cuts the block short, so that the next one begins at the loop's start.
        if (habits.splitsAtLoopEnd && quarter >= loopEnd) break;
        Advance(done + count);
      }
      sound.Append(plugin.Render(count));
      if (quarter < loopEnd) continue;
      // A host that doesn't split carries the overrun over to the start of the loop.
      const double overrun = habits.splitsAtLoopEnd ? 0.0 : quarter - loopEnd;
      Locate(loopStart + overrun + habits.landsPastLoopStart / QuarterSamples(tempoAt(loopStart)));
      // Advance looks only forwards, so it would miss the step at the loop's start when the song
      // lands behind it. That step is due at once, on the next block's first frame.
      if (quarter > loopStart) due.push_back(done + count);
    }
    return Onsets(sound.left);
  }

  void ExpectEveryStep(int frames) {
    const Times heard = Play(frames);
    // The counts must agree first: a lost or doubled step would shift all later pairs.
    ASSERT_EQ(heard.size(), due.size());
    for (size_t i = 0; i < due.size(); ++i) ASSERT_NEAR(heard[i], due[i], kFiveMilliseconds) << i;
  }

  HostedPlugin plugin{Entry(), kRate, 1024};
  double loopStart = 0.0;
  double loopEnd = INFINITY;

 private:
  void Report() {
    const double tempo = habits.reportedTempo > 0.0 ? habits.reportedTempo : tempoAt(quarter);
    // At a tempo of 117 this rounding is off by up to 5.9 samples.
    const double told = habits.roundsQuarters ? std::round(quarter * 1920.0) / 1920.0 : quarter;
    plugin.time =
        Playing(tempo, habits.recountsSamples ? std::round(told * QuarterSamples(tempo)) : sample);
    plugin.time->quarterPosition = told;
    plugin.time->loopStartQuarter = loopStart;
    plugin.time->loopEndQuarter = loopEnd;
    plugin.time->flags |= vst2::kQuartersValid;
    // Without a finite end there is no loop, and the infinite bound above goes out unflagged.
    if (std::isfinite(loopEnd)) plugin.time->flags |= vst2::kLooping | vst2::kLoopValid;
  }

  void Advance(int frame) {
    // The next sixteenth at or after this frame. It is due here if the frame's own advance passes
    // it: at quarter 1.0 the step is 1.0 and the position after it is slightly more. A step on the
    // loop's end belongs to no pass.
    const double step = std::ceil(quarter * 4.0) / 4.0;
    quarter += 1.0 / QuarterSamples(tempoAt(quarter));
    sample += 1.0;
    if (step < quarter && step < loopEnd) due.push_back(frame);
  }

  TempoMap tempoAt;
  Habits habits;
  double quarter = 0.0;
  double sample = 0.0;
  Times due;
};

double Steady(double /*quarter*/) { return 117.0; }
double Sudden(double quarter) { return quarter < 2.0 ? 120.0 : quarter < 6.0 ? 140.0 : 71.3; }
double Faster(double quarter) { return 120.0 + 8.0 * quarter; }
// Nears quarter 12, where the tempo would be zero, without reaching it. In the 250000 frames used
// below it gets to about quarter 7.3, at a tempo of 47.
double Slower(double quarter) { return 120.0 - 10.0 * quarter; }
double ByHand(double quarter) { return 120.0 + std::round(30.0 * std::sin(3.0 * quarter)); }

TEST(HostClock, ALandingPlaysTheStepThatStartsThereAndNoneFromBefore) {
  constexpr double kTempo = 92.0;
  constexpr double kNew = -1.0;
  // Marks the case in which the transport has not run before.
  const struct {
    const char* what;
    double stepBefore;  ///< where the transport was
    const char* modeBetween;
    bool stops;
  } pasts[] = {{"a first start", kNew, nullptr, true},
               {"a start after an even step", 4.5, nullptr, true},
               {"a jump from an odd step", 5.5, nullptr, false},
               {"a jump from an even step", 40.5, nullptr, false},
               {"a change of mode", 15.3, "Ext. Seq", false}};
  // About 7190 samples, so the 2000 frames rendered after a landing can hold one step at most.
  const double stepSamples = QuarterSamples(kTempo) / 4.0;
  for (const auto& [what, stepBefore, modeBetween, stops] : pasts) {
    for (const int step : {16, 17}) {
      // Negative offsets land before the step, which is then heard when it comes. A landing up to
      // one sample late still plays it at once, and from 3 on it is past and must stay silent.
      for (const double offset : {-768.0, -1.0, -0.4, 0.0, 1.0, 3.0, 900.0}) {
        Song song(Steady, {});
        HostedPlugin& plugin = song.plugin;
        // Lets the transport run at the old place first. Without one, the 3000 frames pass in
        // silence.
        if (stepBefore != kNew) plugin.time = Playing(kTempo, std::round(stepBefore * stepSamples));
        plugin.Render(3000);
        if (stops) song.Stop();
        if (modeBetween != nullptr) {
          plugin.Set("Seq Mode", modeBetween);
          plugin.Render(1000);
          plugin.Set("Seq Mode", "Int. Seq/Ext. Clk");
        }
        plugin.time = Playing(kTempo, step * stepSamples + offset);
        const Times heard = Onsets(plugin.Render(2000).left);
        SCOPED_TRACE(testing::Message() << what << ", step " << step << ", off by " << offset);
        ASSERT_EQ(heard.size(), offset <= 1.0 ? 1U : 0U);
        // An offset of -768 gives 769.5, so the hit must be at 769 or 770.
        for (const int time : heard) EXPECT_NEAR(time, 1.5 - offset, 0.5);
      }
    }
  }
}

TEST(HostClock, PlaysEveryStepOnceWhileTheTempoMoves) {
  const struct {
    const char* what;
    TempoMap map;
    Habits habits;
  } cases[] = {
      {"sudden changes", Sudden, {}},
      {"rounded quarters", Sudden, {.blockSize = 5, .roundsQuarters = true}},
      {"recounted samples", Sudden, {.recountsSamples = true}},
      {"a ramp", Faster, {.roundsQuarters = true}},
      {"an unreported ramp up", Faster, {.roundsQuarters = true, .reportedTempo = 120.0}},
      {"an unreported ramp down", Slower, {.roundsQuarters = true, .reportedTempo = 120.0}},
      {"a hand", ByHand, {.blockSize = 300}},
      {"a hand and recounted samples", ByHand, {.recountsSamples = true}},
  };
  for (const auto& [what, map, habits] : cases) {
    SCOPED_TRACE(what);
    // About 5.7 seconds, enough to take the sudden map through its first change at quarter 2.
    Song(map, habits).ExpectEveryStep(250000);
  }
}

TEST(HostClock, ALoopPlaysItsOwnStepsOnceInEveryPass) {
  const Habits hosts[] = {
      {.splitsAtLoopEnd = true},
      {.blockSize = 3, .roundsQuarters = true, .splitsAtLoopEnd = true},
      {.splitsAtLoopEnd = true, .landsPastLoopStart = 150},
      {.blockSize = 1000, .roundsQuarters = true},
  };
  for (const Habits& habits : hosts) {
    for (const TempoMap map : {Steady, Sudden}) {
      // Quarter 4.25 is step 17, so the loop also gets to start on an odd step, which shuffle can
      // move.
      for (const double start : {4.0, 4.25}) {
        SCOPED_TRACE(testing::Message() << "host " << &habits - hosts << ", from " << start);
        Song song(map, habits);
        song.loopStart = start;
        // Three steps, an odd number, so even and odd steps don't simply alternate across the
        // seam.
        song.loopEnd = start + 0.75;
        song.Locate(start);
        // Four full passes and a little more at 117, where one pass lasts about 16962 samples.
        song.ExpectEveryStep(68500);
      }
    }
  }
}

TEST(HostClock, GoesOnAfterAStopWithoutRepeatingOrLosingAStep) {
  for (const TempoMap map : {Steady, Sudden}) {
    // The length of the step that starts at quarter 4, cut to whole frames: 5653 at 117 and 4725
    // at 140.
    const int stepFrames = static_cast<int>(QuarterSamples(map(4.0)) / 4.0);
    // Stops within eight frames of the second step, before it or after it. Whichever side plays
    // that step, the total must be 2: a third would need a whole step more, and only 1000 frames
    // follow.
    for (int frames = stepFrames - 8; frames < stepFrames + 8; ++frames) {
      Song song(map, {.blockSize = 999, .roundsQuarters = true});
      song.Locate(4.0);
      size_t hits = song.Play(frames).size();
      song.Stop();
      hits += song.Play(1000).size();
      EXPECT_EQ(hits, 2U) << "stopped after " << frames;
    }
  }
}

TEST(HostClock, ASongAtOneTempoKeepsEverySampleWhateverTheQuartersSay) {
  // At one tempo the sample count alone fixes every step, so rounded quarters may not move a hit
  // by even one sample.
  EXPECT_EQ(Song(Steady, {.roundsQuarters = true}).Play(60000), Song(Steady, {}).Play(60000));
}

}  // namespace
}  // namespace brevond::test
