/*
 * Drives the editor with sent and posted messages, and with real pointer input where it matters
 * which window lies under the pointer. Menus and dialogs run message loops of their own inside the
 * click that opens them. ClickAndThen therefore stores its steps in pendingSteps and starts a
 * timer, which those loops serve. A step returns false until its window is there, and the timer
 * tries it again.
 */
#include "tests/support/window_user.h"

#include <dlgs.h>
#include <shlobj.h>

namespace brevond::test {
namespace {

using namespace std::chrono_literals;

// Global because the timer callback gets no context pointer; only one sequence can run at a time.
std::vector<WindowUser::Step> pendingSteps;

void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
  // One step at most runs per tick, and it stays in front until it succeeds.
  if (!pendingSteps.empty() && pendingSteps.front()()) pendingSteps.erase(pendingSteps.begin());
}

HWND VisibleWindow(const wchar_t* className) {
  HWND window = nullptr;
  do {
    // Searching on from the last window found steps over hidden ones of the same class.
    window = FindWindowExW(nullptr, window, className, nullptr);
  } while (window != nullptr && !IsWindowVisible(window));
  return window;
}

}  // namespace

WindowUser::WindowUser(const PluginLibrary& library)
    : plugin(library.Entry(), 48000), window(plugin) {
  EXPECT_TRUE(window.OpenEditor());
  PumpMessages(50ms);
  // Drops the notices from opening the editor, so that tests count only their own.
  plugin.notices.clear();
}

void WindowUser::Mouse(UINT message, POINT at, WPARAM keys) const {
  SendMessageW(window.Editor(), message, keys, MAKELPARAM(at.x, at.y));
}

void WindowUser::Drag(POINT from, POINT to, WPARAM keys) const {
  Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON | keys);
  Mouse(WM_MOUSEMOVE, to, MK_LBUTTON | keys);
  Mouse(WM_LBUTTONUP, to, keys);
}

void WindowUser::ClickForReal(POINT at) const {
  ClientToScreen(window.Editor(), &at);
  SetCursorPos(at.x, at.y);
  for (const DWORD action : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = action;
    SendInput(1, &input, sizeof input);
  }
  PumpMessages(20ms);
}

void WindowUser::Type(std::string_view text, int lastKey) {
  for (const char c : text) SendMessageW(GetFocus(), WM_CHAR, c, 0);
  PostMessageW(GetFocus(), WM_KEYDOWN, lastKey, 0);
  PumpMessages(50ms);
}

void WindowUser::ClickAndThen(POINT at, std::vector<Step> steps) const {
  pendingSteps = std::move(steps);
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &RunNextStep);
  Click(at);
  KillTimer(nullptr, timer);
  // A step left over never succeeded before the click returned.
  EXPECT_TRUE(pendingSteps.empty());
}

bool WindowUser::Sees(const std::function<bool(const Picture&)>& condition) const {
  for (int attempt = 0; attempt < 100; ++attempt) {
    PumpMessages(50ms);
    if (condition(window.Screenshot())) return true;
  }
  return false;
}

HWND OpenMenu() { return VisibleWindow(L"#32768"); }
HWND OpenDialog() { return VisibleWindow(L"#32770"); }

WindowUser::Step PickFromMenu(std::vector<int> downs) {
  return [downs = std::move(downs)] {
    HWND menu = OpenMenu();
    for (size_t level = 0; menu != nullptr && level < downs.size(); ++level) {
      // For {3, 0} this posts three Downs and Right, then Return alone, because a submenu opened
      // by key already has its first item selected.
      for (int i = 0; i < downs[level]; ++i) PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
      PostMessageW(menu, WM_KEYDOWN, level + 1 < downs.size() ? VK_RIGHT : VK_RETURN, 0);
    }
    return menu != nullptr;
  };
}

WindowUser::Step EnterFileName(std::wstring name) {
  return [name = std::move(name)] {
    HWND dialog = OpenDialog();
    if (dialog == nullptr) return false;
    // The name field has one ID or the other depending on the dialog's style; setting the absent
    // one merely fails.
    for (const int field : {cmb13, edt1}) SetDlgItemTextW(dialog, field, name.c_str());
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    return true;
  };
}

WindowUser::Step WhenAsked(int button, std::function<void(HWND)> respond) {
  return [button, respond = std::move(respond)] {
    HWND dialog = OpenDialog();
    // File dialogs and message boxes share a class, so the button tells them apart.
    if (dialog == nullptr || !IsWindowVisible(GetDlgItem(dialog, button))) return false;
    respond(dialog);
    return true;
  };
}

std::filesystem::path FreshPresetFolder() {
  // Anywhere else, these would be somebody's real presets.
  if (!std::filesystem::exists("C:\\brevond-prefix")) {
    throw std::runtime_error("these tests run only through scripts/wine");
  }
  std::array<wchar_t, MAX_PATH> documents{};
  SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, documents.data());
  const auto vendor = std::filesystem::path(documents.data()) / "Talvexor Instruments";
  // Takes the whole vendor folder and does not create it again.
  remove_all(vendor);
  return vendor / "Brevond" / "Presets";
}

}  // namespace brevond::test
