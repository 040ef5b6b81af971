// Constants and pure functions that the voices and their building blocks share.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

namespace brevond {

inline constexpr double kPi = std::numbers::pi;

/// The rate, in Hz, that everything runs at until it is told another.
inline constexpr double kDefaultSampleRate = 44100.0;

/// The frequency ratio of an interval.
inline double SemitonesToRatio(double semitones) { return std::pow(2.0, semitones / 12.0); }

/// The factor a sample of an exponential decay with this time constant; 0 for a time of 0.
inline double DecayFactor(double seconds, double rate) {
  return seconds > 0.0 ? std::exp(-1.0 / (rate * seconds)) : 0.0;
}

/// Counts one sample. The counter stops at its top, so that an idle voice never restarts itself.
template <std::integral Counter>
constexpr void CountSample(Counter& counter) {
  if (counter < std::numeric_limits<Counter>::max()) ++counter;
}

/// Folds a phase of at least 0, counted in half cycles, into [-1, 1). This is
/// fmod(phase + 1, 2) - 1 at a cost that does not grow with the phase.
inline double FoldPhase(double halfCycles) {
  const auto wholeCycles = static_cast<int64_t>((halfCycles + 1.0) * 0.5);
  return halfCycles - 2.0 * static_cast<double>(wholeCycles);
}

/// The sine of pi * p for p in [-1, 1]. The polynomial's small error is part of the sound.
constexpr double PolySine(double p) {
  const double p2 = p * p;
  const double p4 = p2 * p2;
  return p * (p4 * (p4 * 0.0636716 - p2 * 0.5811243 + 2.5422065) - p2 * 5.1662729 + 3.1415191);
}

/// A sine at a phase of any size. Once its amplitude has decayed past -300 dB it costs nothing.
inline double DecayingSine(double halfCycles, double amplitude) {
  return amplitude > 1e-15 ? PolySine(FoldPhase(halfCycles)) * amplitude : 0.0;
}

/// tanh to about 1e-9 for |x| <= 4, at a fraction of the library's cost: ten terms of its
/// continued fraction, multiplied out.
constexpr double SoftClip(double x) {
  const double y = x * x;
  const double above = 654729075 + y * (91891800 + y * (2837835 + y * (25740 + y * 55)));
  const double below = 654729075 + y * (310134825 + y * (18918900 + y * (315315 + y * (1485 + y))));
  return x * above / below;
}

}  // namespace brevond
