#pragma once

#include <cstdint>

#include "voices/signal_math.h"

namespace brevond {

/// Plays the bass drum's click once, resampled to the output rate.
class ClickPlayer {
 public:
  ClickPlayer() { SetSampleRate(kDefaultSampleRate); }

  void SetSampleRate(double rate);

  /// An amount of 4 plays the low wave and one of 14 the high wave; below 4 the click fades away.
  void Restart(double newAmount);

  double ProcessSample();

  /// Whether the last position has been played.
  bool Done() const { return done; }
  /// The sample of the last position, or 0 before it has been played.
  double LastValue() const { return lastValue; }

 private:
  double sampleRate = 0.0;
  int32_t lastPosition = 0;
  int32_t position = 0;
  bool done = false;
  double lastValue = 0.0;
  double amount = 0.0;
};

}  // namespace brevond
