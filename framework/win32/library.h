// This library as Windows knows it, and the small helpers that all of its Windows code uses.
#pragma once

#include <windows.h>

#include <bit>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace brevond::win32 {

/// Owns a handle that `kRelease` frees.
template <typename Handle, auto kRelease>
struct Releaser {
  void operator()(Handle handle) const { kRelease(handle); }
};
template <typename Handle, auto kRelease>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Handle, kRelease>>;

HMODULE Library();

/// Empty if the library has no resource of that name.
std::span<const unsigned char> LibraryResource(std::string_view name);

std::wstring Widen(std::string_view utf8);

/// The object that a window has been given with SetOwnerOf, or null.
template <typename Owner>
Owner* OwnerOf(HWND window) {
  return std::bit_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}
void SetOwnerOf(HWND window, void* owner);

/// Destroys a window. Another thread's window can only be asked to close, so it is first cut off
/// from this library, which may be gone by then.
void DiscardWindow(HWND window);

}  // namespace brevond::win32
