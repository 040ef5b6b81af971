#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/vst2/abi.h"
#include "tools/host/song_state.h"

namespace brevond::host {

struct Stereo {
  void Append(const Stereo& more);
  bool operator==(const Stereo&) const = default;

  std::vector<double> left;
  std::vector<double> right;
};

/// Something that the plug-in has told the host.
struct Notice {
  bool operator==(const Notice&) const = default;

  int32_t request;
  int32_t index;
  intptr_t value = 0;
  float option = 0.0F;
};

/// The index of a chunk request.
enum ChunkIndex : int32_t { kBankChunk, kProgramChunk };

/// One instance of a plug-in, and the host's side of the conversation with it.
class HostedPlugin {
 public:
  /// Creates the instance and nothing more. Throws if the entry gives none.
  explicit HostedPlugin(vst2::EntryFunction entry);
  /// Also opens it and switches it on.
  HostedPlugin(vst2::EntryFunction entry, double rate, int framesPerBlock = 256);
  ~HostedPlugin() { Close(); }
  HostedPlugin(const HostedPlugin&) = delete;
  HostedPlugin& operator=(const HostedPlugin&) = delete;

  void Close();

  vst2::Effect* Record() const { return effect; }
  intptr_t Ask(int32_t request, int32_t index = 0, intptr_t value = 0, void* pointer = nullptr,
               float option = 0.0F) const;
  std::string AskText(int32_t request, int32_t index = 0) const;
  void SetSampleRate(double rate) const;

  float Param(int index) const { return effect->getParameter(effect, index); }
  void SetParam(int index, float value) const { effect->setParameter(effect, index, value); }
  /// Sets the last parameter of that name from a text, as a user would type it.
  void Set(std::string_view name, std::string text) const;

  Bytes Chunk(ChunkIndex index) const;
  bool SetChunk(ChunkIndex index, Bytes chunk) const;
  SongState State() const { return SongState::FromChunk(Chunk(kProgramChunk)); }
  bool SetState(const SongState& state) const { return SetChunk(kProgramChunk, state.ToChunk()); }
  /// Changes one row of the pattern; see SongState::SetRow.
  void SetRow(int row, std::string_view steps) const;

  void SendMidi(int32_t offset, uint8_t status, uint8_t data1, uint8_t data2) const;

  /// Renders one block, then moves a playing transport on.
  void RenderBlock(double* left, double* right, int frames);
  /// Renders in blocks of `blockSize`.
  Stereo Render(int frames);

  int blockSize = 256;
  std::optional<vst2::TimeInfo> time;  ///< what the host answers when asked for it
  std::vector<Notice> notices;
  std::function<void(const Notice&)> onNotice;

 private:
  static intptr_t Callback(vst2::Effect* effect, int32_t request, int32_t index, intptr_t value,
                           void* pointer, float option);

  vst2::Effect* effect;
};

}  // namespace brevond::host
