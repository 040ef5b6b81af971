#include "voices/hi_hat.h"

namespace brevond {
namespace {

// Nearly e and 1/e. The last digits decide on which sample an edge falls, so they stay as they are.
constexpr double kFastRatio = 2.718281828459046;
constexpr double kSlowRatio = 0.367879441171442;
constexpr double kSwingHz = 550.0;

constexpr double kMetalLevel = 1.5 * 0.25;
constexpr double kOutputLevel = 1.84 * 0.5;

}  // namespace

void MetalOscillator::SetSampleRate(double rate) {
  increment1 = frequency1 / rate;
  fastIncrement2 = (frequency2 * kFastRatio + kSwingHz) / rate;
  slowIncrement2 = (frequency2 * kSlowRatio - kSwingHz) / rate;
}

double MetalOscillator::ProcessSample() {
  phase1 += increment1;
  if (phase1 > 1.0) phase1 -= 1.0;
  phase2 += phase1 > 0.5 ? fastIncrement2 : slowIncrement2;
  if (phase2 > 1.0) phase2 -= 1.0;
  return phase2 > 0.5 ? 1.0 : -1.0;
}

void HiHat::SetSampleRate(double rate) {
  for (MetalOscillator& oscillator : oscillators) oscillator.SetSampleRate(rate);
  filter.SetSampleRate(rate);
  envelope.SetSampleRate(rate);
}

void HiHat::SetTone(double tone) {
  filter.SetCutoff(tone * 16000.0 - tone * 8000.0 * tone + 2000.0);  // 2, 8, 10 kHz at 0, 0.5, 1
  toneGain = 1.24 * tone + 1.053;  // makes up for what the high-pass takes
}

void HiHat::SetMetalNoise(double balance) {
  noiseWeight = balance;
  metalWeight = 1.0 - balance;
}

void HiHat::Trigger(double newVelocity) {
  noise.Seed(0);
  velocity = newVelocity;
  for (MetalOscillator& oscillator : oscillators) oscillator.Restart();
  envelope.Restart();
  envelope.RaiseTarget();
}

double HiHat::ProcessSample() {
  double metal = 0.0;
  for (MetalOscillator& oscillator : oscillators) metal += oscillator.ProcessSample();
  const double mix = noise.Next() * noiseWeight + metalWeight * kMetalLevel * metal;
  return velocity * kOutputLevel * toneGain * envelope.Next() * filter.Process(mix);
}

}  // namespace brevond
