#pragma once

#include <array>

#include "voices/envelopes.h"
#include "voices/filters.h"
#include "voices/noise_generator.h"

namespace brevond {

/// A square wave whose phase runs now fast, now slowly backwards, in step with a second phase.
///
/// One object runs two of them side by side in a vector register. That makes every test in them a
/// mask, where a branch would be mispredicted at each edge of the wave.
class MetalOscillator {
 public:
  using Pair = double __attribute__((vector_size(2 * sizeof(double))));

  /// `hz1` is how often the speed switches, `hz2` the frequency that both speeds derive from.
  MetalOscillator(Pair hz1, Pair hz2) : frequency1(hz1), frequency2(hz2) {}

  void SetSampleRate(double rate);
  void Restart() { phase1 = phase2 = Pair{}; }

  /// Each +1 or -1.
  Pair ProcessSample();

 private:
  Pair frequency1;
  Pair frequency2;
  Pair phase1{};  ///< cycles, 0..1
  Pair phase2{};  ///< cycles, at most 1; it has no lower wrap
  Pair increment1{};
  Pair fastIncrement2{};
  Pair slowIncrement2{};
};

/// Four metallic squares and noise through a high-pass. Two hats never choke each other.
/// [audio thread]
class HiHat {
 public:
  HiHat() { SetSampleRate(kDefaultSampleRate); }

  void SetSampleRate(double rate);
  void SetTone(double tone);                                           ///< 0 full .. 1 thin
  void SetDecay(double seconds) { envelope.SetReleaseTime(seconds); }  ///< 0.001..0.4
  void SetMetalNoise(double balance);                                  ///< 0 metal .. 1 noise

  void Trigger(double newVelocity);
  double ProcessSample();

 private:
  using Pair = MetalOscillator::Pair;

  std::array<MetalOscillator, 2> oscillators{
      {{Pair{1047.0, 1175.0}, Pair{1481.0, 1080.0}}, {Pair{1000.0, 975.0}, Pair{1100.0, 1000.0}}}};
  StateVariableFilter filter{kSvfHighpass, 8040.0, 1.0};
  NoiseGenerator noise;
  double toneGain = 1.673;
  double noiseWeight = 0.0;
  double metalWeight = 0.0;
  double velocity = 1.0;
  AttackReleaseEnvelope envelope{{.attackTime = 0.001, .attackLength = 0.004, .releaseTime = 0.0}};
};

}  // namespace brevond
