/*
 * Builds a hi-hat from four square waves and noise, mixed, high-passed and shaped by one envelope.
 * In each oscillator the first phase picks the speed of the second, and the second picks the sign
 * of the output. A trigger restarts the phases and the noise, so hits share one source signal,
 * while the filter is not reset.
 */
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
  // Negative for the four squares of HiHat: 1481 Hz gives 544.8 - 550 = -5.2 Hz, so the second
  // phase slips back.
  slowIncrement2 = (frequency2 * kSlowRatio - kSwingHz) / rate;
}

MetalOscillator::Pair MetalOscillator::ProcessSample() {
  constexpr Pair kOne{1.0, 1.0};
  phase1 += increment1;
  phase1 -= phase1 > 1.0 ? kOne : Pair{};
  phase2 += phase1 > 0.5 ? fastIncrement2 : slowIncrement2;
  phase2 -= phase2 > 1.0 ? kOne : Pair{};
  return phase2 > 0.5 ? kOne : -kOne;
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
  // The weights add up to 1. Both start at 0, so the mix is silent until this is called.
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
  const Pair squares = oscillators[0].ProcessSample() + oscillators[1].ProcessSample();
  // The sum of four values of +1 or -1 runs from -4 to 4 in steps of 2; kMetalLevel brings that to
  // 1.5 at most.
  const double metal = squares[0] + squares[1];
  const double mix = noise.Next() * noiseWeight + metalWeight * kMetalLevel * metal;
  return velocity * kOutputLevel * toneGain * envelope.Next() * filter.Process(mix);
}

}  // namespace brevond
