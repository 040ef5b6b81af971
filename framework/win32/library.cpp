/*
 * Keeps the module handle that Windows hands over on loading, and builds on it the helpers for
 * resources, text and window ownership.
 */
#include "framework/win32/library.h"

namespace {

HMODULE moduleHandle = nullptr;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) moduleHandle = module;
  return TRUE;
}

namespace brevond::win32 {

HMODULE Library() { return moduleHandle; }

std::span<const unsigned char> LibraryResource(std::string_view name) {
  HRSRC found = FindResourceW(Library(), Widen(name).c_str(), RT_RCDATA);
  HGLOBAL loaded = found != nullptr ? LoadResource(Library(), found) : nullptr;
  if (loaded == nullptr) return {};
  // Resource memory belongs to the loaded module, so nothing is freed here, and the span must not
  // outlive the library.
  return {static_cast<const unsigned char*>(LockResource(loaded)),
          SizeofResource(Library(), found)};
}

std::wstring Widen(std::string_view utf8) {
  std::wstring wide(utf8.size(), L'\0');  // never more units than bytes
  const int size = static_cast<int>(utf8.size());
  // "é" is two bytes but one unit, so the string shrinks from 2 to 1.
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size));
  return wide;
}

void SetOwnerOf(HWND window, void* owner) {
  SetWindowLongPtrW(window, GWLP_USERDATA, std::bit_cast<LONG_PTR>(owner));
}

void DiscardWindow(HWND window) {
  // Destroying sends messages to the window's procedure at once, and they must find no owner.
  SetOwnerOf(window, nullptr);
  if (DestroyWindow(window)) return;
  const FARPROC plainWindow = GetProcAddress(GetModuleHandleW(L"user32.dll"), "DefWindowProcW");
  SetWindowLongPtrW(window, GWLP_WNDPROC, std::bit_cast<LONG_PTR>(plainWindow));
  PostMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace brevond::win32
