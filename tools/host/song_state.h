#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevond::host {

using Bytes = std::vector<uint8_t>;

/// What a program chunk holds. The host reads and writes the format on its own, so that it notices
/// if the plug-in's drifts.
struct SongState {
  /// Throws if the bytes are not a whole program chunk.
  static SongState FromChunk(const Bytes& chunk);
  Bytes ToChunk() const;

  /// One character a step: X is full, x is half, anything else is off.
  void SetRow(int row, std::string_view steps);

  bool operator==(const SongState&) const = default;

  std::array<std::array<double, 16>, 8> cells{};
  std::string presetPath;
  std::array<double, 89> params{};
};

}  // namespace brevond::host
