/*
 * Keeps the live parameters and the list of programs, and turns both into chunks and back. The
 * live state and the current slot are separate copies: ModifyCurrentPreset copies live to slot,
 * LoadCurrentPreset copies slot to live. A program chunk is a header and one state image, a bank
 * chunk a header and every slot in turn. Saving, loading, renaming and switching programs hold
 * presetsMutex throughout, so the state hooks run under it and must not call back into a method
 * that locks it again.
 */
#include "framework/plugin/plugin_base.h"

#include <algorithm>
#include <utility>

namespace brevond {
namespace {

constexpr int32_t kChunkMagic = 0x70666674;
constexpr int32_t kChunkVersion = 0x00010000;
constexpr size_t kLongestPresetName = 255;
constexpr std::string_view kUserPresetName = "user preset";

struct ChunkHeader {
  int32_t version = 0;
  int32_t end = 0;
};

void WriteChunkHeader(ChunkBuffer& chunk) {
  chunk.Append(kChunkMagic);
  chunk.Append(kChunkVersion);
}

/// A chunk without the magic has no header: it is a bare state image.
ChunkHeader ReadChunkHeader(const ChunkBuffer& chunk) {
  ChunkHeader header;
  int32_t magic = 0;
  const int32_t afterMagic = chunk.Read(magic, 0);
  // Without the magic, version and end stay 0, so the state is read from the very start. With the
  // magic but a cut-off version, end is kReadFailed and the reads that follow fail.
  if (magic == kChunkMagic) header.end = chunk.Read(header.version, afterMagic);
  return header;
}

}  // namespace

IPluginBase::IPluginBase(const PluginDescription& pluginDescription)
    : description(pluginDescription),
      params(description.paramCount),
      presets(description.presetCount) {}

void IPluginBase::AnnounceAllParams() {
  for (int index = 0; index < ParamCount(); ++index) {
    OnParamChange(index);
    OnParamChangeForEditor(index);
  }
}

bool IPluginBase::SerializeParams(ChunkBuffer& chunk) const {
  for (const IParam& param : params) chunk.Append(param.Value());
  return !chunk.Bytes().empty();
}

int32_t IPluginBase::UnserializeParams(const ChunkBuffer& chunk, int32_t position) {
  for (IParam& param : params) {
    double value = 0.0;
    position = chunk.Read(value, position);
    // Once a read fails, position stays kReadFailed and the remaining parameters keep their
    // values. Each takes 8 bytes, so an image of 20 bytes sets two.
    if (position != kReadFailed) param.SetPlain(value);
  }
  AnnounceAllParams();
  return position;
}

bool IPluginBase::WriteChunk(ChunkForm form, ChunkBuffer& chunk) {
  const std::scoped_lock lock(presetsMutex);
  chunk.Clear();
  WriteChunkHeader(chunk);
  if (form == ChunkForm::kProgram) return SaveStateChunk(chunk);
  // Changes made since the slot was last stored exist only in the live state, so they are copied
  // in before the bank is written.
  ModifyCurrentPreset();
  SerializePresets(chunk);
  return true;
}

bool IPluginBase::ReadChunk(ChunkForm form, const ChunkBuffer& chunk) {
  const std::scoped_lock lock(presetsMutex);
  const ChunkHeader header = ReadChunkHeader(chunk);
  if (form == ChunkForm::kBank && header.version >= kChunkVersion) {
    return UnserializePresets(chunk, header.end);
  }
  const int32_t end = LoadStateChunk(chunk, header.end);
  // Runs after a failed load too, so that the slot matches whatever part was applied.
  ModifyCurrentPreset();
  return end != kReadFailed;
}

void IPluginBase::SerializePresets(ChunkBuffer& chunk) const {
  for (const PresetSlot& slot : presets) {
    chunk.AppendString(slot.name);
    // An unused slot ends with this flag: "empty" takes 4 bytes of length, 5 of text and 1 of
    // flag. The number of slots is not written, so the reader relies on its own presetCount.
    chunk.Append<uint8_t>(slot.initialised ? 1 : 0);
    if (slot.initialised) chunk.AppendBytes(slot.state.Bytes());
  }
}

bool IPluginBase::UnserializePresets(const ChunkBuffer& chunk, int32_t position) {
  // The whole bank is checked first: not even one block may be played from a damaged one.
  std::vector<PresetSlot> loaded(presets.size());
  for (PresetSlot& slot : loaded) {
    uint8_t flag = 0;
    const int32_t start = chunk.Read(flag, chunk.ReadString(slot.name, position));
    slot.initialised = flag != 0;
    // Finds the end of the image without applying it; the live state must stay untouched until
    // every slot has been checked.
    position = slot.initialised ? SkipStateChunk(chunk, start) : start;
    if (position == kReadFailed) return false;
    slot.name = slot.name.substr(0, kLongestPresetName);
    slot.state.AppendBytes(chunk.Bytes().subspan(start, position - start));
  }
  presets = std::move(loaded);
  LoadCurrentPreset();
  ModifyCurrentPreset();  // the slot holds the values as they were accepted
  return true;
}

void IPluginBase::StoreState(PresetSlot& slot) const {
  ChunkBuffer state;
  SaveStateChunk(state);
  slot.state = std::move(state);
  slot.initialised = true;
}

void IPluginBase::FillEmptyPresets() {
  for (PresetSlot& slot : presets) {
    if (slot.initialised) continue;
    slot.name = "Empty";
    StoreState(slot);
  }
}

std::string IPluginBase::PresetName(int index) const {
  const std::scoped_lock lock(presetsMutex);
  return presets[index].name;
}

void IPluginBase::LoadPresetSlot(int index) {
  const std::scoped_lock lock(presetsMutex);
  // The program being left is not stored first, so its slot keeps the image it had.
  currentPreset = index;
  LoadCurrentPreset();
}

void IPluginBase::LoadCurrentPreset() {
  PresetSlot& slot = presets[currentPreset];
  if (slot.initialised) {
    LoadStateChunk(slot.state, 0);
    return;
  }
  // An unused program has nothing to load, so it takes over the live state and a numbered name.
  // Counted before the renaming: two names that contain the phrase make this one "user preset 3".
  const auto userPresets = std::ranges::count_if(presets, [](const PresetSlot& other) {
    return other.name.find(kUserPresetName) != std::string::npos;
  });
  slot.name = std::string(kUserPresetName) + " " + std::to_string(userPresets + 1);
  StoreState(slot);
}

void IPluginBase::RenameCurrentPreset(std::string_view name) {
  const std::scoped_lock lock(presetsMutex);
  presets[currentPreset].name = name.substr(0, kLongestPresetName);
  // Renaming also stores the live state, which marks an unused program as initialised, so
  // selecting it later loads that image and keeps the name.
  ModifyCurrentPreset();
}

}  // namespace brevond
