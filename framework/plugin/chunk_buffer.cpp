/*
 * Appends saved state to a byte vector and reads it back with bounds checks. Reads chain by
 * position, and Skip turns a failed position into another failure, so a caller may test only the
 * last one.
 */
#include "framework/plugin/chunk_buffer.h"

#include <algorithm>
#include <limits>

namespace brevond {

void ChunkBuffer::AppendBytes(std::span<const std::byte> more) {
  const size_t start = bytes.size();
  bytes.resize(start + more.size());
  std::ranges::copy(more, bytes.data() + start);
}

void ChunkBuffer::AppendString(std::string_view text) {
  Append(static_cast<int32_t>(text.size()));
  AppendBytes(std::as_bytes(std::span(text)));
}

int32_t ChunkBuffer::Skip(int32_t count, int32_t position) const {
  // The sum is taken in 64 bits, because a damaged length near the int32 limit would overflow it.
  const int64_t end = int64_t{position} + count;
  const int64_t limit = std::min<int64_t>(std::ssize(bytes), std::numeric_limits<int32_t>::max());
  return position < 0 || count < 0 || end > limit ? kReadFailed : static_cast<int32_t>(end);
}

int32_t ChunkBuffer::ReadString(std::string& text, int32_t position) const {
  int32_t length = 0;
  const int32_t start = Read(length, position);
  // If the length could not be read, start is kReadFailed and this fails too. A length of 5 at
  // position 8 gives start 12 and end 17, even if a zero byte cuts the text short.
  const int32_t end = Skip(length, start);
  if (end != kReadFailed) {
    const auto* characters = reinterpret_cast<const char*>(bytes.data());
    text.assign(characters + start, std::find(characters + start, characters + end, '\0'));
  }
  return end;
}

}  // namespace brevond
