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
    state = (1.0 - coefficient) * target + coefficient * state;
    return state;
  }

 private:
  void UpdateCoefficient() { coefficient = std::exp(-2.0 * kPi / (time * sampleRate)); }

  double time = 0.01;
  double coefficient = 0.0;
  double state = 0.0;
  double sampleRate = kDefaultSampleRate;
};

}  // namespace brevond
