#pragma once

#include <cmath>

#include "voices/signal_math.h"

namespace brevond {

/// A one-pole smoother that turns a control value into a gliding one. It starts from 0.
class ParamSmoother {
 public:
  ParamSmoother() { UpdateCoefficient(); }

  void SetSampleRate(double rate) {
    sampleRate = rate;
    UpdateCoefficient();
  }

  /// The glide's time constant is `seconds` / 2 pi.
  void SetTime(double seconds) {
    time = seconds;
    UpdateCoefficient();
  }

  double Next(double target) {
    state = StepToward(target);
    return state;
  }

  double Value() const { return state; }
  /// Whether Next would no longer change anything, not even the last bit.
  bool HasSettledAt(double target) const { return StepToward(target) == state; }

 private:
  double StepToward(double target) const {
    return (1.0 - coefficient) * target + coefficient * state;
  }
  void UpdateCoefficient() { coefficient = std::exp(-2.0 * kPi / (time * sampleRate)); }

  double time = 0.01;
  double coefficient = 0.0;
  double state = 0.0;
  double sampleRate = kDefaultSampleRate;
};

}  // namespace brevond
