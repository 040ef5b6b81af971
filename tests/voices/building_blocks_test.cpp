/*
 * Checks small signal-processing parts one at a time, each on a fresh object. Sequences, gates and
 * counters must match exactly, while results that are approximated or rounded get a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/channel_panner.h"
#include "voices/envelopes.h"
#include "voices/filters.h"
#include "voices/noise_generator.h"
#include "voices/param_smoother.h"

namespace brevond::test {
namespace {

TEST(PolySine, HasItsKnownValues) {
  for (const double p : {-1.0, 0.0, 1.0}) EXPECT_EQ(PolySine(p), 0.0);
  // Slightly above 1: this pins the approximation's own value, not that of a true sine.
  EXPECT_DOUBLE_EQ(PolySine(0.5), 1.0000037156250001);
  EXPECT_DOUBLE_EQ(PolySine(-0.5), -1.0000037156250001);
}

TEST(FoldPhase, AgreesWithFmodAtAnySize) {
  for (const double phase : {0.0, 0.25, 1.0, 1.5, 2.0, 3.0, 12345.75, 1e12 + 1.125}) {
    // The result lies from -1 up to but not including 1: 1.5 becomes -0.5 and 1.0 becomes -1.
    EXPECT_EQ(FoldPhase(phase), std::fmod(phase + 1.0, 2.0) - 1.0) << phase;
  }
}

TEST(SoftClip, IsTanh) {
  for (int i = -40; i <= 40; ++i) EXPECT_NEAR(SoftClip(i / 10.0), std::tanh(i / 10.0), 2e-9);
}

TEST(CountSample, StopsAtTheTop) {
  uint32_t unsignedCounter = UINT32_MAX - 1;
  int32_t signedCounter = INT32_MAX - 1;
  // The first call reaches the top and the other two must stay there instead of wrapping.
  for (int i = 0; i < 3; ++i) {
    CountSample(unsignedCounter);
    CountSample(signedCounter);
  }
  EXPECT_EQ(unsignedCounter, UINT32_MAX);
  EXPECT_EQ(signedCounter, INT32_MAX);
}

TEST(NoiseGenerator, GivesItsKnownSequence) {
  NoiseGenerator noise;
  for (const double sample : {-1.0, -0.9999678134918213, -0.7785181999206543, 0.5261602401733398}) {
    EXPECT_EQ(noise.Next(), sample);
  }
}

TEST(StateVariableFilter, KeepsItsCutoffThroughARateThatIsTooLowForIt) {
  // At 96000 Hz a cutoff of 25000 must act like 20000, and the spell at 8000 Hz, too low for
  // either, must leave no trace.
  StateVariableFilter moved(kSvfLowBand, 25000.0, 0.5);
  StateVariableFilter plain(kSvfLowBand, 20000.0, 0.5);
  moved.SetSampleRate(8000.0);
  moved.SetSampleRate(96000.0);
  plain.SetSampleRate(96000.0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(moved.Process(1.0), plain.Process(1.0));
}

TEST(DecayEnvelope, WithoutTimeIsOneSampleLong) {
  DecayEnvelope envelope;
  envelope.Restart();
  EXPECT_EQ(envelope.Next(), 1.0);
  EXPECT_EQ(envelope.Next(), 0.0);
}

TEST(AttackReleaseEnvelope, FollowsItsGateOneSampleLate) {
  AttackReleaseEnvelope envelope({.attackTime = 0.0, .attackLength = 0.004, .releaseTime = 0.0});
  envelope.Restart();
  for (int counter = 1; counter < 200; ++counter) {
    // 0.004 s is 176.4 samples at 44100 Hz, so the output is 1 for 176 samples, from 2 to 177.
    EXPECT_EQ(envelope.Next(), counter >= 2 && counter <= 177 ? 1.0 : 0.0) << counter;
  }
}

TEST(ParamSmoother, GlidesAtItsTimeAndRate) {
  ParamSmoother smoother;
  // 0.98585 is exp(-2 * pi / 441), which is 10 ms at 44100 Hz.
  EXPECT_NEAR(smoother.Next(1.0), 1.0 - 0.98585, 1e-5);
  ParamSmoother slow;
  slow.SetSampleRate(96000.0);
  slow.SetTime(0.1);
  EXPECT_NEAR(slow.Next(1.0), 1.0 - std::exp(-2.0 * kPi / 9600.0), 1e-15);
}

TEST(ChannelPanner, KeepsThePowerConstant) {
  // In the middle both gains are the square root of 0.5, so that their squares add up to 1.
  const double cases[][3] = {{-1, 1, 0}, {0, 0.7071067811865476, 0.7071067811865476}, {1, 0, 1}};
  for (const auto& [pan, left, right] : cases) {
    ChannelPanner panner;
    panner.SetPan(pan);
    EXPECT_NEAR(panner.gainLeft, left, 1e-15);
    EXPECT_NEAR(panner.gainRight, right, 1e-15);
  }
}

}  // namespace
}  // namespace brevond::test
