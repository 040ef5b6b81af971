#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "framework/graphics/graphics_delegate.h"
#include "framework/plugin/chunk_buffer.h"
#include "framework/plugin/plugin_description.h"

namespace brevond {

/// One of the programs that the host lists.
struct PresetSlot {
  bool initialised = false;
  std::string name = "empty";
  ChunkBuffer state;  ///< a state image, without header
};

/// A chunk holds the live state alone, or every program with its name.
enum class ChunkForm { kProgram, kBank };

/// A plug-in's parameters, programs and saved state. [UI thread] unless marked.
class IPluginBase : public IGEditorDelegate {
 public:
  explicit IPluginBase(const PluginDescription& pluginDescription);

  const PluginDescription& Description() const { return description; }

  // [any thread]
  int ParamCount() const override { return description.paramCount; }
  const IParam& ParamAt(int index) const override { return params[index]; }
  IParam& ParamAt(int index) { return params[index]; }

  /// Names every unused program "Empty" and gives it the live state.
  void FillEmptyPresets();

 protected:
  /// [any thread] The parameter has been given a value, by whatever road.
  virtual void OnParamChange(int index) = 0;
  /// [any thread] The same, when the editor was not the one that gave it.
  virtual void OnParamChangeForEditor(int index) = 0;

  /// Appends the state image.
  virtual bool SaveStateChunk(ChunkBuffer& chunk) const = 0;
  /// Applies as much of the image at `position` as can be read. Returns its end, or kReadFailed.
  virtual int32_t LoadStateChunk(const ChunkBuffer& chunk, int32_t position) = 0;
  /// What LoadStateChunk would return, without applying anything.
  virtual int32_t SkipStateChunk(const ChunkBuffer& chunk, int32_t position) const = 0;

  void AnnounceAllParams();
  bool SerializeParams(ChunkBuffer& chunk) const;
  /// Stores the values that can be read, then announces every parameter.
  int32_t UnserializeParams(const ChunkBuffer& chunk, int32_t position);

  // A host may load or save on a thread of its own. From here on: [any thread] but the audio
  // thread.

  /// Replaces `chunk` by the header and the state in the given form.
  bool WriteChunk(ChunkForm form, ChunkBuffer& chunk);
  /// A damaged program is applied as far as it goes; a damaged bank changes nothing.
  bool ReadChunk(ChunkForm form, const ChunkBuffer& chunk);

  std::string PresetName(int index) const;
  int CurrentPreset() const { return currentPreset; }
  /// Makes the program current and goes back to the image that it holds.
  void LoadPresetSlot(int index);
  void RenameCurrentPreset(std::string_view name);

 private:
  void LoadCurrentPreset();
  void StoreState(PresetSlot& slot) const;
  void ModifyCurrentPreset() { StoreState(presets[currentPreset]); }
  void SerializePresets(ChunkBuffer& chunk) const;
  bool UnserializePresets(const ChunkBuffer& chunk, int32_t position);

  PluginDescription description;
  std::vector<IParam> params;
  mutable std::mutex presetsMutex;  ///< never held while the host is called
  std::vector<PresetSlot> presets;
  std::atomic<int> currentPreset = 0;
};

}  // namespace brevond
