#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brevond {

static_assert(std::endian::native == std::endian::little, "chunks are little-endian");

/// The position that a failed read gives. Every read from it fails too.
inline constexpr int32_t kReadFailed = -1;

/// Bytes of saved state: written at the end, read from a position. A read returns the position
/// after what it read, or kReadFailed, in which case its destination keeps its value.
class ChunkBuffer {
 public:
  std::span<const std::byte> Bytes() const { return bytes; }
  std::byte* Data() { return bytes.data(); }
  void Clear() { bytes.clear(); }

  void AppendBytes(std::span<const std::byte> more);
  /// An int32 length, then the bytes without a terminator.
  void AppendString(std::string_view text);

  template <typename T>
  requires std::is_arithmetic_v<T>
  void Append(T value) { AppendBytes(std::as_bytes(std::span(&value, 1))); }

  int32_t Skip(int32_t count, int32_t position) const;
  /// The text ends early at a zero byte.
  int32_t ReadString(std::string& text, int32_t position) const;

  template <typename T>
  requires std::is_arithmetic_v<T> int32_t Read(T& value, int32_t position)
  const {
    const int32_t end = Skip(sizeof value, position);
    if (end != kReadFailed) std::memcpy(&value, bytes.data() + position, sizeof value);
    return end;
  }

 private:
  std::vector<std::byte> bytes;
};

}  // namespace brevond
