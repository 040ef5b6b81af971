// Working the real editor with window messages, as a user would with mouse and keys.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/host/host_window.h"
#include "tools/host/plugin_library.h"

namespace brevond::test {

using namespace host;

inline constexpr POINT kBrowser{600, 33};
inline constexpr POINT kStepLengthMenu{1112, 480};
inline constexpr POINT kTempoCaption{1100, 557};

inline POINT Cell(int row, int step) { return {225 + 42 * step, 434 + 28 * row}; }

/// An instance of the real DLL with its editor open in a window of its own.
class WindowUser {
 public:
  explicit WindowUser(const PluginLibrary& library);

  void Mouse(UINT message, POINT at, WPARAM keys = 0) const;
  void Drag(POINT from, POINT to, WPARAM keys = 0) const;
  void Click(POINT at) const { Drag(at, at); }
  /// Clicks with the system's own pointer, so that whichever window is under it gets the click.
  void ClickForReal(POINT at) const;
  /// Types into whatever has the focus, then presses a key.
  static void Type(std::string_view text, int lastKey);

  /// Clicks, then runs each step from inside the menus and dialogs that follow, again and again
  /// until it returns true.
  using Step = std::function<bool()>;
  void ClickAndThen(POINT at, std::vector<Step> steps) const;

  /// Whether the picture satisfies the condition within a few seconds.
  bool Sees(const std::function<bool(const Picture&)>& condition) const;

  HostedPlugin plugin;
  HostWindow window;
};

HWND OpenMenu();
HWND OpenDialog();

/// Presses Down that many times in each menu, goes on into its submenu, and picks in the last.
WindowUser::Step PickFromMenu(std::vector<int> downs);
WindowUser::Step EnterFileName(std::wstring name);
/// Waits for a dialog that has this button.
WindowUser::Step WhenAsked(int button, std::function<void(HWND dialog)> respond);

/// Empties the preset folder of the Wine prefix by removing it, and returns its path.
std::filesystem::path FreshPresetFolder();

}  // namespace brevond::test
