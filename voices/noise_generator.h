#pragma once

#include <cstdint>

namespace brevond {

/// White noise in [-1, 1] from a linear congruential generator, in single-precision steps.
class NoiseGenerator {
 public:
  void Seed(uint32_t seed) { state = seed; }

  double Next() {
    constexpr float kHalfRange = 2147483648.0F;
    state = state * 69069U + 1U;
    return static_cast<float>(state) / kHalfRange - 1.0F;
  }

 private:
  uint32_t state = 0;
};

}  // namespace brevond
