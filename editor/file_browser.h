#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/graphics/graphics.h"

namespace brevond {

class IBSequencerControl;

/// Shows the preset's name. Pressing it offers to save, to load, or any preset in the folder.
class FileBrowser : public IControl {
 public:
  FileBrowser(const IBounds& area, IBSequencerControl& grid);

  void Paint(IGraphics& graphics) override;
  void OnPointerDown(float x, float y, IInputModifiers modifiers) override;
  void OnMenuChoice(const IMenuTree* chosen) override;

  /// Shows the name of the preset at this UTF-8 path.
  void ShowPreset(std::string_view path);

  std::filesystem::path presetFolder;  ///< scanned afresh at every press

 private:
  using Folders = std::vector<std::filesystem::path>;

  /// `above` holds the folders that led here, so that a link back to one of them is not followed.
  void ScanPresetFolder(const std::filesystem::path& folder, IMenuTree& into, Folders& above);
  void AddMenuEntry(const std::filesystem::directory_entry& found, IMenuTree& into, Folders& above);
  std::filesystem::path AskForPreset(EFileDialogMode mode);
  void LoadPresetFile(const std::filesystem::path& path);
  void SavePresetFile(const std::filesystem::path& path);
  void AdoptPreset(const std::filesystem::path& path);

  IMenuTree menu;
  std::vector<std::filesystem::path> files;  ///< a file entry's tag is its index here
  std::string presetName;
  std::filesystem::path dialogFolder;
  IBSequencerControl& stepGrid;
};

}  // namespace brevond
