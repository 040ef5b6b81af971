/*
 * Converts between a song state and the bytes of a program chunk. Both directions walk the same
 * sequence: header, cells, path length, path, parameters. Numbers are copied as they lie in
 * memory, so a change of order or type must be made in both.
 */
#include "tools/host/song_state.h"

#include <cstring>
#include <stdexcept>

namespace brevond::host {
namespace {

using Header = std::array<uint8_t, 8>;
constexpr Header kHeader{0x74, 0x66, 0x66, 0x70, 0x00, 0x00, 0x01, 0x00};

}  // namespace

SongState SongState::FromChunk(const Bytes& chunk) {
  size_t position = 0;
  const auto read = [&](void* into, size_t size) {
    // `position` never passes the end, so the subtraction cannot wrap, whereas adding `size` to it
    // could.
    if (size > chunk.size() - position) throw std::runtime_error("the chunk is too short");
    std::memcpy(into, chunk.data() + position, size);
    position += size;
  };
  SongState state;
  Header header{};
  uint32_t pathLength = 0;
  read(&header, sizeof header);
  read(&state.cells, sizeof state.cells);
  read(&pathLength, sizeof pathLength);
  state.presetPath.resize(pathLength);
  read(state.presetPath.data(), pathLength);
  read(&state.params, sizeof state.params);
  // The position test also refuses surplus bytes after the parameters.
  if (header != kHeader || position != chunk.size())
    throw std::runtime_error("not a program chunk");
  return state;
}

Bytes SongState::ToChunk() const {
  Bytes chunk(kHeader.begin(), kHeader.end());
  const auto write = [&](const void* from, size_t size) {
    const size_t position = chunk.size();
    chunk.resize(position + size);
    std::memcpy(chunk.data() + position, from, size);
  };
  const auto pathLength = static_cast<uint32_t>(presetPath.size());
  write(&cells, sizeof cells);
  write(&pathLength, sizeof pathLength);
  write(presetPath.data(), pathLength);
  write(&params, sizeof params);
  return chunk;
}

void SongState::SetRow(int row, std::string_view steps) {
  cells.at(row).fill(0.0);
  for (size_t step = 0; step < steps.size(); ++step) {
    // A mark beyond step 15 throws through `at`, while other characters there are ignored.
    if (steps[step] == 'X') cells[row].at(step) = 1.0;
    if (steps[step] == 'x') cells[row].at(step) = 0.5;
  }
}

}  // namespace brevond::host
