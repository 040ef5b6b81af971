#include "editor/file_browser.h"

#include <algorithm>
#include <fstream>

#include "editor/preset_file.h"
#include "editor/sequencer_control.h"
#include "editor/text_styles.h"

namespace brevond {
namespace {

namespace fs = std::filesystem;

constexpr int kSaveEntry = 0;
constexpr int kLoadEntry = 1;

/// The folders that hold `folder`, up to the root.
std::vector<fs::path> FoldersAbove(fs::path folder) {
  std::vector<fs::path> above;
  while (folder.has_relative_path()) {
    folder = folder.parent_path();
    above.push_back(folder);
  }
  return above;
}

/// Whether the way from `above` down to `folder` can be gone again and again, as only a link back
/// up allows. Windows finds nothing at a path that is too long.
bool LeadsInACircle(const fs::path& above, fs::path folder) {
  constexpr int kRounds = 8;
  constexpr size_t kLongestPath = 258;
  const fs::path way = folder.lexically_relative(above);
  int round = 0;
  do {
    folder /= way;
  } while (++round < kRounds && folder.native().size() + way.native().size() < kLongestPath);
  std::error_code ignored;
  return fs::is_directory(folder, ignored);
}

/// A preset's value takes the same road as one that the user sets.
ControlAction ApplyLoadedValue(double value) {
  return [value](IControl& control) { control.ApplyUserValue(value); };
}

/// The UTF-8 text, or as much of it as fits in the width with an ellipsis.
std::string Abbreviate(IGraphics& graphics, std::string_view text, float width) {
  constexpr size_t kMoreThanFits = 256;
  std::string shown(text.substr(0, kMoreThanFits));
  size_t length = shown.size();
  while (length > 0 && graphics.TextWidth(kPresetNameStyle, shown) > width) {
    do {
      --length;
    } while (length > 0 && (text[length] & 0xC0) == 0x80);  // never cut inside a character
    shown = std::string(text.substr(0, length)) + "…";
  }
  return shown;
}

}  // namespace

FileBrowser::FileBrowser(const IBounds& area, IBSequencerControl& grid)
    : IControl(area), presetFolder(PresetFolderPath()), dialogFolder(presetFolder), stepGrid(grid) {
  doubleClickAsPointerDown = true;
}

void FileBrowser::Paint(IGraphics& graphics) {
  graphics.PaintText(kPresetNameStyle, Abbreviate(graphics, presetName, Bounds().Width()),
                     Bounds());
}

void FileBrowser::ShowPreset(std::string_view path) {
  presetName = GetFileBaseName(path);
  MarkChanged(false);
}

void FileBrowser::OnPointerDown(float x, float y, IInputModifiers /*modifiers*/) {
  files.clear();
  menu = {};
  menu.entries.push_back({.text = "Save Preset..."});
  menu.entries.push_back({.text = "Load Preset..."});
  menu.entries.push_back({.separator = true});
  Folders above = FoldersAbove(presetFolder);
  ScanPresetFolder(presetFolder, menu, above);
  Graphics().ShowMenu(*this, menu, x, y);
}

void FileBrowser::ScanPresetFolder(const fs::path& folder, IMenuTree& into, Folders& above) {
  std::error_code error;
  // On a drive without unique file IDs, every folder is equivalent to every other.
  const bool hasOwnId = !fs::equivalent(folder, folder.parent_path(), error);
  const auto isThisFolder = [&](const fs::path& other) {
    return fs::equivalent(folder, other, error) && (hasOwnId || LeadsInACircle(other, folder));
  };
  if (std::ranges::any_of(above, isThisFolder)) return;

  above.push_back(folder);
  for (fs::directory_iterator found(folder, error); !error && found != end(found);
       found.increment(error)) {
    try {
      AddMenuEntry(*found, into, above);
    } catch (const fs::filesystem_error&) {
      // An entry that cannot be examined, or whose name is not Unicode, must not hide the others.
    }
  }
  above.pop_back();
}

void FileBrowser::AddMenuEntry(const fs::directory_entry& found, IMenuTree& into, Folders& above) {
  const std::string name = ToUtf8(found.path().filename());
  if (name.starts_with('.')) return;

  if (found.is_directory()) {
    auto submenu = std::make_unique<IMenuTree>();
    ScanPresetFolder(found.path(), *submenu, above);
    if (submenu->entries.empty()) return;
    into.entries.push_back({.text = name, .submenu = std::move(submenu)});
    return;
  }
  const size_t extension = name.find(kPresetExtension);
  if (extension == std::string::npos || name.substr(extension) != kPresetExtension) return;
  into.entries.push_back(
      {.text = name.substr(0, extension), .tag = static_cast<int>(files.size())});
  files.push_back(found.path());
}

void FileBrowser::OnMenuChoice(const IMenuTree* chosen) {
  if (chosen == nullptr) return;
  const int tag = chosen->entries[chosen->chosenIndex].tag;
  if (tag >= 0 && tag < std::ssize(files)) {
    LoadPresetFile(files[tag]);
  } else if (chosen == &menu && chosen->chosenIndex == kLoadEntry) {
    const fs::path path = AskForPreset(EFileDialogMode::kOpen);
    if (!path.empty()) LoadPresetFile(path);
  } else if (chosen == &menu && chosen->chosenIndex == kSaveEntry) {
    std::error_code ignored;  // the user can still pick another folder
    fs::create_directories(presetFolder, ignored);
    const fs::path path = AskForPreset(EFileDialogMode::kSave);
    if (!path.empty()) SavePresetFile(path);
  }
}

fs::path FileBrowser::AskForPreset(EFileDialogMode mode) {
  return Graphics().AskForFile(dialogFolder, mode, kPresetExtension.substr(1));
}

// A failure is silent, and what was applied before it stays.
void FileBrowser::LoadPresetFile(const fs::path& path) {
  const auto applyParam = [this](int index, double value) {
    Graphics().ForEachControlOfParam(index, ApplyLoadedValue(value));
  };
  const auto applyCell = [this](const StepMessage& cell) {
    stepGrid.SetStep(cell.row, cell.step, cell.velocity);
  };
  std::ifstream file(path, std::ios::binary);
  if (ReadPreset(file, Delegate(), applyParam, applyCell)) AdoptPreset(path);
}

void FileBrowser::SavePresetFile(const fs::path& path) {
  std::vector<StepMessage> cells;
  for (int row = 0; row < kChannelCount; ++row) {
    for (int step = 0; step < kStepCount; ++step) {
      cells.push_back({row, step, stepGrid.Velocities()[row][step]});
    }
  }
  if (WritePreset(path, Delegate(), cells)) {
    AdoptPreset(path);
  } else {
    Graphics().ShowError("Brevond", "The preset could not be saved as\n" + ToUtf8(path));
  }
}

void FileBrowser::AdoptPreset(const fs::path& path) {
  const std::string text = ToUtf8(path);
  ShowPreset(text);
  Delegate().SendEditorMessage(kMsgTagPresetPath, Tag(), sizeof(std::string), &text);
}

}  // namespace brevond
