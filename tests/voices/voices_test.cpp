/*
 * Puts six kinds of drum voice through shared checks by holding them in one variant and visiting
 * whichever is inside. Hit is the common path: it works on a copy, so the caller's voice stays
 * untouched, and it confirms silence before it triggers and renders. The tests compare the result
 * with stored samples, with limits or with another rendering. Those about successive hits keep one
 * voice alive across both triggers instead.
 */
#include <gtest/gtest.h>

#include <variant>

#include "tests/support/sound.h"
#include "voices/bass_drum.h"
#include "voices/hand_clap.h"
#include "voices/hi_hat.h"
#include "voices/rim_shot.h"
#include "voices/snare_drum.h"
#include "voices/tom_drum.h"

namespace brevond::test {
namespace {

using Voice = std::variant<BassDrum, SnareDrum, TomDrum, HiHat, HandClap, RimShot>;

// Like the other builders, leaves the sample rate alone, so that Hit decides whether to set one.
SnareDrum Snare(double pitch, double decay, double snappy) {
  SnareDrum voice;
  voice.SetPitch(pitch);
  voice.SetDecay(decay);
  voice.SetSnappy(snappy);
  return voice;
}

TomDrum Tom(double base, double pitch, double decay) {
  TomDrum voice;
  voice.SetBaseFrequency(base);
  voice.SetPitch(pitch);
  voice.SetDecay(decay);
  return voice;
}

HiHat Hat(double tone, double decay, double metalNoise) {
  HiHat voice;
  voice.SetTone(tone);
  voice.SetDecay(decay);
  voice.SetMetalNoise(metalNoise);
  return voice;
}

HandClap Clap(double tone, double decay) {
  HandClap voice;
  voice.SetTone(tone);
  voice.SetDecay(decay);
  return voice;
}

RimShot Rim(double tone, double pitch) {
  RimShot voice;
  voice.SetTone(tone);
  voice.SetPitch(pitch);
  return voice;
}

/// One of each, set as high and bright as it goes.
std::vector<Voice> BrightKit() {
  // The bass drum keeps its defaults; the others get a pitch of 12, a tone of 1, or both.
  return {BassDrum(),       Snare(12, 0.4, 1), Tom(220, 12, 0.4),
          Hat(1, 0.4, 0.5), Clap(1, 0.2),      Rim(1, 12)};
}

/// Renders 1000 silent samples and then a hit. A rate of 0 is never set.
Samples Hit(Voice anyVoice, double rate, double velocity, int count) {
  const auto play = [&](auto& voice) {
    if (rate > 0.0) voice.SetSampleRate(rate);
    // Besides checking for silence, this runs the voice's inner state on, so the stored samples
    // below depend on the 1000.
    EXPECT_EQ(Peak(RenderVoice(voice, 1000)), 0.0);
    voice.Trigger(velocity);
    return RenderVoice(voice, count);
  };
  return std::visit(play, anyVoice);
}

TEST(Voices, MatchSamplesThatWereComputedIndependently) {
  constexpr std::array kIndices{2, 30, 200, 700, 1500, 4000};
  // The bass drum has no case here because bass_drum_test.cpp works out its expected output from
  // formulas.
  const struct {
    Voice voice;
    double rate, velocity;
    std::array<double, kIndices.size()> samples;
  } cases[] = {
      // clang-format off
      {Snare(0, 0.05, 0.5), 44100, 1,
       {0.166803232, 0.914497320, -0.778465083, 0.249973937, 0.121617381, 0.145921890}},
      {Snare(5, 0.2, 0.9), 96000, 0.5,
       {0.033110070, 0.375727089, 0.116703083, 0.004282913, 0.249539145, -0.151575122}},
      {Tom(110, 0, 0.1), 44100, 1,
       {0.110849740, 0.905912520, -0.844627222, 0.728252688, 0.711121596, -0.279225221}},
      {Tom(220, -7, 0.3), 96000, 0.5,
       {0.029122255, 0.282953944, -0.312454178, 0.236642597, -0.456362663, -0.365883787}},
      {Hat(0.5, 0.05, 0.5), 44100, 1,
       {0.015011687, -0.575073809, 0.544652729, -0.417738914, -0.317794334, 0.086267239}},
      {Hat(0.2, 0.3, 0.1), 96000, 0.5,
       {-0.003266952, -0.016354901, 0.079391091, 0.097127372, -0.071712550, 0.341387984}},
      {Clap(0.5, 0.02), 44100, 1,
       {-0.140900065, 0.045428459, 0.020433120, -0.039124161, -0.312793164, 0.007896948}},
      {Clap(1, 0.1), 96000, 0.5,
       {-0.035072860, 0.073210883, -0.018664489, -0.006352860, -0.033319765, 0.029551168}},
      {Rim(0.5, 0), 44100, 1,
       {0.068694973, -0.771344280, 0.120944712, 0.015370780, 0.001168338, -0.000000016}},
      {Rim(0.1, 3), 96000, 0.5,
       {0.000939041, 0.053531823, -0.000732539, 0.053144189, 0.016648259, -0.000179993}},
      // clang-format on
  };
  for (const auto& [voice, rate, velocity, expected] : cases) {
    // One sample more than the largest index in kIndices.
    const Samples samples = Hit(voice, rate, velocity, 4001);
    for (size_t i = 0; i < kIndices.size(); ++i) {
      EXPECT_NEAR(samples[kIndices[i]], expected[i], 1e-8)
          << "voice " << voice.index() << " at " << rate << " Hz, sample " << kIndices[i];
    }
  }
}

TEST(Voices, StayBoundedAtLowRates) {
  for (const Voice& voice : BrightKit()) {
    for (const double rate : {1000.0, 8000.0, 11025.0, 16000.0}) {
      // An unstable filter would outgrow the limit or stop being finite, which Peak reports as
      // infinity. The index in the message follows the variant: 0 is BassDrum, 5 is RimShot.
      EXPECT_LT(Peak(Hit(voice, rate, 1.0, 16000)), 15.0) << voice.index() << " at " << rate;
    }
  }
}

TEST(Voices, RunAt44100HzUntilTheyAreGivenARate) {
  for (const Voice& voice : BrightKit()) {
    const Samples samples = Hit(voice, 0.0, 1.0, 4000);
    // Without this, two silent renderings would pass the comparison that follows.
    EXPECT_GT(Peak(samples), 0.1) << voice.index();
    EXPECT_EQ(samples, Hit(voice, 44100.0, 1.0, 4000)) << voice.index();
  }
}

TEST(Voices, RepeatTheirHitOnceTheLastHasDiedAway) {
  const auto twoHitsApart = [](auto& voice) {
    std::array<Samples, 2> hits;
    for (Samples& hit : hits) {
      // About 6.8 s at 44100 Hz, in which the previous hit dies away. Before the first hit it only
      // runs the voice on.
      RenderVoice(voice, 300000);
      voice.Trigger(1.0);
      hit = RenderVoice(voice, 3000);
    }
    // The filters' own noise from before the trigger takes a moment to leave.
    return Distance(std::span(hits[0]).subspan(2000), std::span(hits[1]).subspan(2000));
  };
  for (Voice& voice : BrightKit())
    EXPECT_LT(std::visit(twoHitsApart, voice), 1e-3) << voice.index();
}

TEST(Voices, SnareAndTomCarryTheirLastOutputIntoTheNextHit) {
  const auto expectCarry = [](auto voice) {
    voice.Trigger(1.0);
    const double last = RenderVoice(voice, 130).back();
    // A last output near zero would prove nothing about the carry. ASSERT_GT returns from the
    // lambda, which must therefore return void.
    ASSERT_GT(std::abs(last), 0.1);
    // At this velocity the new hit is practically silent and only the carry remains. After 4410
    // samples, one time constant of 0.1 s at 44100 Hz, about 0.368 of the last output must be
    // left.
    voice.Trigger(1e-12);
    EXPECT_NEAR(RenderVoice(voice, 4410).back(), last * std::exp(-1.0), 1e-9);
  };
  expectCarry(Snare(0, 0.2, 0.5));
  expectCarry(Tom(110, 0, 0.2));
}

TEST(HandClap, HasARightSideOfItsOwnOnlyInStereo) {
  for (const bool stereo : {false, true}) {
    HandClap clap;
    clap.stereoOutput = stereo;
    clap.Trigger(1.0);
    const double left = RenderVoice(clap, 20).back();
    // A single comparison covers both cases: the sides must be exactly equal in mono and must
    // differ in stereo.
    EXPECT_EQ(clap.OutRight() != left, stereo);
  }
}

}  // namespace
}  // namespace brevond::test
