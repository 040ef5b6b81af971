// The eight instrument channels and the size of the pattern.
#pragma once

#include <array>
#include <string_view>

namespace brevond {

/// Selects the voice, the grid row, the mixer channel, the lamp and the MIDI note.
enum Channel : int { kBD, kSD, kLT, kHT, kCH, kOH, kCL, kRS };

inline constexpr int kChannelCount = 8;
inline constexpr int kStepCount = 16;

template <typename T>
using PerChannel = std::array<T, kChannelCount>;

inline constexpr PerChannel<std::string_view> kChannelCodes{"BD", "SD", "LT", "HT",
                                                            "CH", "OH", "CL", "RS"};

constexpr bool IsCell(int row, int step) {
  return row >= 0 && row < kChannelCount && step >= 0 && step < kStepCount;
}

}  // namespace brevond
