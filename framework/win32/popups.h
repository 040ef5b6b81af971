#pragma once

#include <windows.h>
// Needs the types of the header above.
#include <commdlg.h>

#include <filesystem>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/win32/library.h"

namespace brevond::win32 {

/// The native menus and dialogs of one window. Each runs a message loop, from inside which the
/// host may close the editor and even unload the library.
class Popups {
 public:
  const IMenuTree* RunMenu(HWND window, IMenuTree& menu, POINT at);
  std::filesystem::path RunFileDialog(HWND window, const std::filesystem::path& folder,
                                      EFileDialogMode mode, std::string_view extension);
  void RunErrorBox(HWND window, std::string_view title, std::string_view message);

  /// Ends whatever is showing, because the editor is closing.
  void Dismiss();

 private:
  enum class Kind { kNone, kMenu, kDialog };
  class Showing;

  std::filesystem::path AskWhereToSave(OPENFILENAMEW& dialog) const;

  Kind showing = Kind::kNone;
  bool dismissed = false;
  HWND topWindow = nullptr;
  std::vector<HWND> hostDialogs;  ///< those that were there before ours
};

}  // namespace brevond::win32
