/*
 * Plays two stored waves in step, blended by the amount, reading between their points to suit the
 * output rate. Restart rewinds, and the last sample is kept for whoever continues the sound.
 */
#include "voices/click_player.h"

#include <algorithm>

#include "voices/click_waves.h"

namespace brevond {
namespace {

constexpr double kLowAmount = 4.0;
constexpr double kHighAmount = 14.0;
constexpr size_t kLastIndex = kClickWaveLength - 1;

double Interpolate(const ClickWave& wave, double index) {
  // The cap keeps `i + 1` inside the wave: index 570 gives i = 569 and a fraction of 1.
  const size_t i = std::min(static_cast<size_t>(index), kLastIndex - 1);
  return wave[i] + (wave[i + 1] - wave[i]) * (index - static_cast<double>(i));
}

}  // namespace

void ClickPlayer::SetSampleRate(double rate) {
  sampleRate = std::trunc(rate);
  // At 48000 Hz this is 570 / 2 = 285.
  lastPosition = static_cast<int32_t>(kLastIndex * sampleRate / kClickWaveRate);
}

void ClickPlayer::Restart(double newAmount) {
  position = 0;
  done = false;
  lastValue = 0.0;
  amount = newAmount;
}

double ClickPlayer::ProcessSample() {
  const int32_t played = position;
  CountSample(position);
  if (played > lastPosition) return 0.0;

  const double index = played * kClickWaveRate / sampleRate;
  const double low = Interpolate(kClickWaveLow, index);
  const double high = Interpolate(kClickWaveHigh, index);
  // Amount 2 gives half the low wave, and 9 the midpoint of both.
  const double value =
      amount < kLowAmount ? amount * low / kLowAmount
                          : low + (high - low) * (amount - kLowAmount) / (kHighAmount - kLowAmount);
  if (played == lastPosition) {
    lastValue = value;
    done = true;
  }
  return value;
}

}  // namespace brevond
