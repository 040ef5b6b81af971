#include "framework/win32/popups.h"

#include <algorithm>

namespace brevond::win32 {
namespace {

namespace fs = std::filesystem;

using OwnedMenu = Owned<HMENU, DestroyMenu>;

/// The entry that each command number, less one, stands for.
using Commands = std::vector<std::pair<IMenuTree*, int>>;

/// A single ampersand would underline the next letter instead of showing.
std::wstring MenuText(std::string_view text) {
  std::wstring escaped;
  for (const wchar_t c : Widen(text)) escaped.append(c == L'&' ? 2 : 1, c);
  return escaped;
}

OwnedMenu BuildMenu(IMenuTree& tree, Commands& commands) {
  OwnedMenu menu(CreatePopupMenu());
  for (int index = 0; index < std::ssize(tree.entries); ++index) {
    const IMenuEntry& entry = tree.entries[index];
    const std::wstring text = MenuText(entry.text);
    if (entry.separator) {
      AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    } else if (entry.submenu) {
      HMENU submenu = BuildMenu(*entry.submenu, commands).release();  // its parent owns it now
      AppendMenuW(menu.get(), MF_POPUP, std::bit_cast<UINT_PTR>(submenu), text.c_str());
    } else {
      commands.emplace_back(&tree, index);
      AppendMenuW(menu.get(), MF_STRING, commands.size(), text.c_str());
    }
  }
  return menu;
}

std::vector<HWND> DialogsOwnedBy(HWND owner) {
  std::vector<HWND> dialogs;
  HWND dialog = nullptr;
  while ((dialog = FindWindowExW(nullptr, dialog, WC_DIALOG, nullptr)) != nullptr) {
    if (GetWindow(dialog, GW_OWNER) == owner) dialogs.push_back(dialog);
  }
  return dialogs;
}

void CancelDialog(HWND dialog) {
  // A file dialog may be asking a question of its own, or complaining about a name.
  for (HWND question : DialogsOwnedBy(dialog)) {
    PostMessageW(question, WM_COMMAND, IDNO, 0);
    PostMessageW(question, WM_CLOSE, 0, 0);
  }
  PostMessageW(dialog, WM_CLOSE, 0, 0);
}

/// The dialog adds no extension to a name like "Funk 1.5", and takes one in capitals as it is.
fs::path WithExtension(fs::path file, const std::wstring& extension) {
  if (_wcsicmp(file.extension().c_str(), extension.c_str()) == 0) file.replace_extension();
  return file += extension;
}

/// Code cannot free the library that it runs in, so another thread does, once the UI thread has
/// had ample time to return to the host.
DWORD WINAPI ReleaseLibrarySoon(void* library) {
  constexpr DWORD kGraceMilliseconds = 500;
  Sleep(kGraceMilliseconds);
  FreeLibraryAndExitThread(static_cast<HMODULE>(library), 0);
}

}  // namespace

/// Marks a popup as showing, and keeps the library loaded for the code that it returns to.
class Popups::Showing {
 public:
  Showing(Popups& owner, HWND window, Kind kind) : popups(owner) {
    popups.topWindow = GetAncestor(window, GA_ROOT);
    popups.hostDialogs = DialogsOwnedBy(popups.topWindow);
    popups.showing = kind;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, std::bit_cast<LPCWSTR>(Library()),
                       &library);
  }

  ~Showing() {
    popups.showing = Kind::kNone;
    if (popups.dismissed) {
      CloseHandle(CreateThread(nullptr, 0, &ReleaseLibrarySoon, library, 0, nullptr));
    } else {
      FreeLibrary(library);  // the editor is open, so the host still holds the library too
    }
  }

  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;

 private:
  Popups& popups;
  HMODULE library = nullptr;
};

const IMenuTree* Popups::RunMenu(HWND window, IMenuTree& menu, POINT at) {
  Commands commands;
  const OwnedMenu native = BuildMenu(menu, commands);
  ClientToScreen(window, &at);

  const Showing scope(*this, window, Kind::kMenu);
  const int command = TrackPopupMenu(native.get(), TPM_RETURNCMD, at.x, at.y, 0, window, nullptr);
  if (command < 1 || command > std::ssize(commands)) return nullptr;
  const auto [chosen, index] = commands[command - 1];
  chosen->chosenIndex = index;
  return chosen;
}

fs::path Popups::RunFileDialog(HWND window, const fs::path& folder, EFileDialogMode mode,
                               std::string_view extension) {
  constexpr DWORD kLongestPath = 32768;
  const std::wstring defaultExtension = Widen(extension);
  const std::wstring pattern = L"*." + defaultExtension + L'\0';
  const std::wstring filter = pattern + pattern;  // its description, then the pattern itself
  std::wstring file(kLongestPath, L'\0');
  const bool saving = mode == EFileDialogMode::kSave;

  const Showing scope(*this, window, Kind::kDialog);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = topWindow;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = kLongestPath;
  dialog.lpstrInitialDir = folder.c_str();
  dialog.lpstrDefExt = defaultExtension.c_str();
  dialog.Flags =
      OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | (saving ? 0 : OFN_FILEMUSTEXIST);

  // The working directory is the host's, and the open dialog is documented to ignore the flag.
  std::error_code ignored;
  const fs::path workingDirectory = fs::current_path(ignored);
  fs::path chosen;
  if (saving) {
    chosen = AskWhereToSave(dialog);
  } else if (GetOpenFileNameW(&dialog)) {
    chosen = file.data();
  }
  fs::current_path(workingDirectory, ignored);
  return chosen;
}

// The question is not left to the dialog, which would ask it about the name without its extension.
fs::path Popups::AskWhereToSave(OPENFILENAMEW& dialog) const {
  int answer = IDNO;
  while (answer == IDNO && !dismissed && GetSaveFileNameW(&dialog) && !dismissed) {
    fs::path file = WithExtension(dialog.lpstrFile, std::wstring(L".") + dialog.lpstrDefExt);
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return file;
    const std::wstring question =
        file.filename().wstring() + L" already exists.\nDo you want to replace it?";
    answer = MessageBoxW(topWindow, question.c_str(), L"Confirm Save As",
                         MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING);
    if (answer == IDYES) return file;
  }
  return {};
}

void Popups::RunErrorBox(HWND window, std::string_view title, std::string_view message) {
  const Showing scope(*this, window, Kind::kDialog);
  MessageBoxW(topWindow, Widen(message).c_str(), Widen(title).c_str(), MB_OK | MB_ICONERROR);
}

void Popups::Dismiss() {
  dismissed = true;
  if (showing == Kind::kMenu) EndMenu();
  if (showing != Kind::kDialog) return;
  for (HWND dialog : DialogsOwnedBy(topWindow)) {
    if (std::ranges::find(hostDialogs, dialog) == hostDialogs.end()) CancelDialog(dialog);
  }
}

}  // namespace brevond::win32
