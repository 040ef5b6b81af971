#include "editor/preset_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/channels.h"
#include "framework/platform.h"

namespace brevond {
namespace {

namespace fs = std::filesystem;

fs::path BuildPresetFolderPath() {
  fs::path folder = platform::DocumentsPath();
  folder += fs::path::preferred_separator;
  return folder / "Talvexor Instruments" / "Brevond" / "Presets";
}

/// A row or a step. A fraction is cut off, and an integer keeps its low 32 bits.
int32_t ReadIndex(const nlohmann::json& value) {
  if (!value.is_number_float()) return value.get<int32_t>();
  return static_cast<int32_t>(std::clamp<double>(value.get<double>(), -1.0, kStepCount));
}

std::string PresetText(const IEditorDelegate& plugin, std::span<const StepMessage> cells) {
  nlohmann::ordered_json preset;
  // Of the two parameters named "Delay Time" the later one wins, which is the one with a control.
  for (int index = 0; index < plugin.ParamCount(); ++index) {
    const IParam& param = plugin.ParamAt(index);
    preset["parameters"][param.Name()] = param.UnitValue();
  }
  for (const StepMessage& cell : cells) {
    preset["steps"].push_back({{"sequence", cell.row},
                               {"step", cell.step},
                               {"velocity", std::isfinite(cell.velocity) ? cell.velocity : 0.0}});
  }
  return preset.dump(2) + "\n";
}

/// A name beside `path` that no file has, and that the preset menu does not list.
fs::path TemporaryPathFor(const fs::path& path) {
  std::error_code ignored;
  for (int number = 0;; ++number) {
    fs::path candidate = path.parent_path() / (".saving" + std::to_string(number));
    if (!fs::exists(candidate, ignored)) return candidate;
  }
}

/// On some drives a replaced file keeps its old capitals, with which the menu may not list it. Only
/// a detour over another name changes them. False if the file has not come back from there.
bool Respell(const fs::path& path, const fs::path& detour) {
  std::error_code error;
  fs::directory_iterator found(path.parent_path(), error);
  while (!error && found != end(found) && found->path() != path) found.increment(error);
  if (error || found != end(found)) return true;
  fs::rename(path, detour, error);
  if (error) return true;
  fs::rename(detour, path, error);
  return !error;
}

}  // namespace

// Not a global: asking the shell for a folder while the library is being loaded can deadlock.
const fs::path& PresetFolderPath() {
  static const fs::path folder = BuildPresetFolderPath();
  return folder;
}

std::string GetFileBaseName(std::string_view path) {
  const size_t separator = path.find_last_of("/\\");
  if (separator != std::string_view::npos) path.remove_prefix(separator + 1);
  return std::string(path.substr(0, path.rfind('.')));
}

std::string ToUtf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

bool ReadPreset(std::istream& text, const IEditorDelegate& plugin,
                const std::function<void(int, double)>& applyParam,
                const std::function<void(const StepMessage&)>& applyCell) {
  try {
    nlohmann::json preset;
    text >> preset;
    for (int index = 0; index < plugin.ParamCount(); ++index) {
      applyParam(index, preset.at("parameters").at(plugin.ParamAt(index).Name()).get<double>());
    }
    const nlohmann::json& steps = preset.at("steps");
    for (size_t i = 0; i < steps.size(); ++i) {
      const nlohmann::json& entry = steps.at(i);
      const StepMessage cell{ReadIndex(entry.at("sequence")), ReadIndex(entry.at("step")),
                             entry.at("velocity").get<double>()};
      if (IsCell(cell.row, cell.step)) applyCell(cell);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool WritePreset(const fs::path& path, const IEditorDelegate& plugin,
                 std::span<const StepMessage> cells) {
  const std::string text = PresetText(plugin, cells);
  const fs::path temporary = TemporaryPathFor(path);
  std::ofstream file(temporary, std::ios::binary);
  file << text;
  file.close();

  std::error_code error;
  if (file) fs::rename(temporary, path, error);
  if (file && !error) return Respell(path, temporary);
  fs::remove(temporary, error);
  return false;
}

}  // namespace brevond
