// The shapes that a voice's level follows in time. Times are in seconds, rates in Hz.
#pragma once

#include <cstdint>

#include "voices/signal_math.h"

namespace brevond {

/// An exponential decay from 1, silent until its first restart.
class DecayEnvelope {
 public:
  explicit DecayEnvelope(double seconds = 0.0) { SetTime(seconds); }

  void SetTime(double seconds) {
    time = seconds;
    coefficient = DecayFactor(time, sampleRate);
  }

  void SetSampleRate(double rate) {
    sampleRate = rate;
    coefficient = DecayFactor(time, sampleRate);
  }

  void Restart() { value = 1.0; }

  double Next() {
    const double current = value;
    value *= coefficient;
    return current;
  }

 private:
  double sampleRate = kDefaultSampleRate;
  double time = 0.0;
  double coefficient = 0.0;
  double value = 0.0;
};

/// A gate that opens for a fixed length after each restart, smoothed by a follower that has one
/// speed while the gate is open and another once it has closed.
class AttackReleaseEnvelope {
 public:
  struct Times {
    double attackTime;    ///< time constant while the gate is open
    double attackLength;  ///< how long the gate stays open
    double releaseTime;   ///< time constant after it has closed
  };

  explicit AttackReleaseEnvelope(const Times& times)
      : attackTime(times.attackTime),
        attackLength(times.attackLength),
        releaseTime(times.releaseTime) {
    UpdateCoefficients();
  }

  void SetSampleRate(double rate) {
    sampleRate = rate;
    UpdateCoefficients();
  }

  /// Acts at once, and costs one comparison when the time is the one already set.
  void SetReleaseTime(double seconds) {
    if (seconds == releaseTime) return;
    releaseTime = seconds;
    UpdateCoefficients();
  }

  /// Opens the gate. The level carries on from where it is, and begins to rise one sample later.
  void Restart() { counter = 0; }

  /// Makes the very next step head for 1, without the gate's delay of one sample.
  void RaiseTarget() { target = 1.0; }

  double Next() {
    CountSample(counter);
    const bool open = counter <= openSamples;
    const double k = open ? attackCoefficient : releaseCoefficient;
    value = (1.0 - k) * value + k * target;
    target = open ? 1.0 : 0.0;
    return value;
  }

 private:
  void UpdateCoefficients() {
    attackCoefficient = 1.0 - DecayFactor(attackTime, sampleRate);
    releaseCoefficient = 1.0 - DecayFactor(releaseTime, sampleRate);
    openSamples = static_cast<int32_t>(sampleRate * attackLength);
  }

  double attackTime;
  double attackLength;
  double releaseTime;
  double sampleRate = kDefaultSampleRate;
  double target = 0.0;  ///< the gate of the previous sample
  double value = 0.0;
  int32_t counter = std::numeric_limits<int32_t>::max();
  int32_t openSamples = 0;
  double attackCoefficient = 0.0;
  double releaseCoefficient = 0.0;
};

/// What is left of the previous hit, faded out under the new one so that a restart does not click.
class DeclickFade {
 public:
  void SetSampleRate(double rate) { coefficient = DecayFactor(kSeconds, rate); }

  void Capture(double lastOutput) { value = lastOutput; }

  double Process(double x) {
    value *= coefficient;
    return x + value;
  }

 private:
  static constexpr double kSeconds = 0.1;

  double value = 0.0;
  double coefficient = DecayFactor(kSeconds, kDefaultSampleRate);
};

}  // namespace brevond
