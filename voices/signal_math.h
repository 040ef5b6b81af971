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
  const double p3 = p2 * p;
  const double p5 = p3 * p2;
  const double p7 = p5 * p2;
  const double p9 = p7 * p2;
  return p9 * 0.0636716 - p7 * 0.5811243 + p5 * 2.5422065 - p3 * 5.1662729 + p * 3.1415191;
}

}  // namespace brevond
