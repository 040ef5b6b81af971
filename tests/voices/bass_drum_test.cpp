/*
 * Checks the bass drum against a slow reference and its click against known values. SlowBassDrum
 * covers a first hit only; the tests render the real voice with the same settings and bound the
 * largest difference. How one hit carries into the next, the shape of the two click waves and
 * their mixing are tested separately.
 */
#include "voices/bass_drum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <utility>

#include "tests/support/sound.h"
#include "voices/click_waves.h"

namespace brevond::test {
namespace {

struct Hit {
  double rate, pitch, decay, click, velocity;
  // Counts the n for which n * 96000 / rate is at most 570, the last table index: at 44100 Hz
  // these are 0 to 261, so 262.
  int clickSamples;
};

/// A first hit, straight from the formulas, with every coefficient worked out at every sample.
Samples SlowBassDrum(const Hit& hit, int count) {
  const double t = 1.0 / hit.rate;
  const double u = std::pow(1.0 - hit.click, 2.0);
  // A click of 0 gives 1.044e-3 and a click of 1 gives 4.4e-5, so more click opens the low-pass
  // stage further.
  const double rc = (u * 1e8 / (u * 1e4 + 1e4) + 220.0) * 2e-7;
  const double highPole = (t - 0.094) / (t + 0.094);
  // A low-pass stage followed by two high-pass stages, run in series.
  struct {
    double b0, b1, a1, x1 = 0, y1 = 0;
  } stages[] = {{t / (rc + t), t / (rc + t), (t - rc) / (t + rc)},
                {0.094 / (t + 0.094), -0.094 / (t + 0.094), highPole},
                {0.07708 / (t + 0.094), -0.07708 / (t + 0.094), highPole}};

  Samples out;
  std::complex<double> phasor;
  for (int n = 0; n < count; ++n) {
    if (n < hit.clickSamples) {
      const double e = n * 96000.0 / hit.rate;
      const auto i = static_cast<size_t>(e);
      // At the last entry both ends of the interpolation are index 570, which keeps it inside the
      // table.
      const double y = std::lerp(kClickWaveHigh[i], kClickWaveHigh[std::min<size_t>(i + 1, 570)],
                                 e - std::floor(e));
      // The real part brings the magnitude to 14 * velocity, so the tone rings on from the click's
      // last phase and level. If y alone is larger, as in a very soft hit, the real part is 0.
      phasor = {std::sqrt(std::max(0.0, std::pow(14.0 * hit.velocity, 2.0) - y * y)), y};
    } else {
      // Adds 15 Hz at the end of the click, 7.5 Hz after 31.25 ms and nothing from 62.5 ms on.
      const double glide = std::max(0.0, 15.0 - 15.0 * (n - hit.clickSamples) * t / 0.0625);
      const double hz = 55.0 * std::pow(2.0, hit.pitch / 12.0) + glide;
      phasor *= std::polar(std::exp(-t / (0.359 * hit.decay + 0.011)), 2.0 * kPi * hz * t);
    }
    double x = phasor.imag();
    for (auto& stage : stages) {
      stage.y1 = stage.b0 * x + stage.b1 * stage.x1 - stage.a1 * stage.y1;
      // Stores this stage's input for the next sample and hands its output to the next stage.
      stage.x1 = std::exchange(x, stage.y1);
    }
    out.push_back(x);
  }
  return out;
}

TEST(BassDrum, FollowsItsFormulasAtEveryRate) {
  const Hit hits[] = {{44100, 0, 0.5, 0.5, 1.0, 262},
                      {48000, -12, 1.0, 0.0, 0.5, 286},
                      {96000, 12, 0.01, 1.0, 1.0, 571},
                      {8000, 3, 0.3, 0.2, 0.01, 48},
                      {768000, 0, 1.0, 0.8, 1.0, 4561}};
  for (const Hit& hit : hits) {
    BassDrum drum;
    drum.SetSampleRate(hit.rate);
    drum.SetPitch(hit.pitch);
    drum.SetDecay(hit.decay);
    drum.SetClick(hit.click);
    EXPECT_EQ(Peak(RenderVoice(drum, 1000)), 0.0);
    drum.Trigger(hit.velocity);
    drum.SetPitch(7);  // too late for this hit
    const int count = static_cast<int>(hit.rate / 5);
    EXPECT_LT(Distance(RenderVoice(drum, count), SlowBassDrum(hit, count)), 1e-6) << hit.rate;
  }
}

TEST(BassDrum, FadesTheLastHitOutUnderTheNext) {
  BassDrum drum;
  drum.Trigger(1.0);
  const Samples first = RenderVoice(drum, 3000);
  drum.Trigger(1.0);
  Samples expected = first;
  // The last output of the first hit fades with a time constant of 4410 samples, 0.1 s at 44100
  // Hz, on top of an exact repeat.
  for (int n = 0; n < 3000; ++n) expected[n] += first.back() * std::exp(-(n + 1) / 4410.0);
  EXPECT_LT(Distance(RenderVoice(drum, 3000), expected), 1e-9);
}

/// The indices after which the values change sign.
std::vector<int> SignChanges(std::span<const double> values) {
  std::vector<int> changes;
  for (int i = 0; i + 1 < std::ssize(values); ++i) {
    // An exact zero between two signs is reported twice: 1, 0, -1 gives 0 and 1.
    if (values[i] * values[i + 1] <= 0.0) changes.push_back(i);
  }
  return changes;
}

TEST(ClickWaves, TurnAndCrossZeroWhereTheyShould) {
  const struct {
    const ClickWave& wave;
    std::vector<int> turns, crossings;
    double first, lowest, last;
  } shapes[] = {
      {kClickWaveLow, {15, 89, 341}, {158, 526}, 3.605452, -3.006464, 1.141088},
      {kClickWaveHigh, {15, 95, 373}, {188, 558}, 12.597807, -11.432480, 1.117282},
  };
  for (const auto& shape : shapes) {
    // Keeps slopes[i] in line with the step from i - 1 to i; negative like the start of both
    // waves, it adds no turn.
    Samples slopes{-1.0};
    for (size_t i = 1; i < kClickWaveLength; ++i)
      slopes.push_back(shape.wave[i] - shape.wave[i - 1]);
    EXPECT_EQ(SignChanges(slopes), shape.turns);
    EXPECT_EQ(SignChanges(shape.wave), shape.crossings);
    EXPECT_LT(slopes[96], -0.7);  // the step
    EXPECT_NEAR(shape.wave.front(), shape.first, 1e-6);
    EXPECT_NEAR(std::ranges::min(shape.wave), shape.lowest, 1e-6);
    EXPECT_NEAR(shape.wave.back(), shape.last, 1e-6);
  }
}

TEST(ClickPlayer, MixesItsWavesByAmount) {
  // Amount 4 is the low wave alone, 14 the high one, 9 their mean, and 2 the low wave at half
  // level.
  const double cases[][2] = {{2, 0.5 * 3.605452}, {4, 3.605452}, {9, 8.101629}, {14, 12.597807}};
  ClickPlayer player;
  for (const auto& [amount, firstSample] : cases) {
    player.Restart(amount);
    EXPECT_NEAR(player.ProcessSample(), firstSample, 1e-6);
  }
  // With the sample taken in the loop this makes 262, the click's length at 44100 Hz.
  RenderVoice(player, 261);
  EXPECT_NEAR(player.LastValue(), 0.939325, 1e-6);
}

}  // namespace
}  // namespace brevond::test
