#pragma once

#include <cmath>

#include "voices/signal_math.h"

namespace brevond {

/// The constant-power pan law of one channel. It does not smooth; the mixer does.
struct ChannelPanner {
  /// -1 is left, 0 the centre (0.7071 a side) and +1 right.
  void SetPan(double newPan) {
    pan = newPan;
    const double angle = pan * kPi * 0.25 + kPi * 0.25;
    gainLeft = std::cos(angle);
    gainRight = std::sin(angle);
  }

  double pan = 0.0;
  double gainLeft = 0.5;
  double gainRight = 0.5;
};

}  // namespace brevond
