// The state image: the 128 cells row by row as float64, the preset path as an int32 length and its
// bytes, then the plain value of every parameter as float64.
#include "engine/drumcomputer.h"

namespace brevond {

bool Drumcomputer::SaveStateChunk(ChunkBuffer& chunk) const {
  for (int row = 0; row < kChannelCount; ++row) {
    for (int step = 0; step < kStepCount; ++step) chunk.Append(sequencer.Velocity(row, step));
  }
  chunk.AppendString(presetPath.Get());
  return SerializeParams(chunk);
}

int32_t Drumcomputer::LoadStateChunk(const ChunkBuffer& chunk, int32_t position) {
  for (int row = 0; row < kChannelCount; ++row) {
    for (int step = 0; step < kStepCount; ++step) {
      double velocity = 0.0;
      position = chunk.Read(velocity, position);
      if (position != kReadFailed) sequencer.SetVelocity(row, step, velocity);
    }
  }
  std::string path;
  position = chunk.ReadString(path, position);
  if (position != kReadFailed) presetPath.Set(std::move(path));
  return UnserializeParams(chunk, position);
}

int32_t Drumcomputer::SkipStateChunk(const ChunkBuffer& chunk, int32_t position) const {
  constexpr int32_t kValueSize = sizeof(double);
  std::string path;
  position = chunk.Skip(kChannelCount * kStepCount * kValueSize, position);
  position = chunk.ReadString(path, position);
  return chunk.Skip(kParamCount * kValueSize, position);
}

}  // namespace brevond
