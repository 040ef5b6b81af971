#pragma once

#include <functional>

#include "framework/graphics/graphics_types.h"
#include "framework/win32/library.h"

namespace brevond::win32 {

/// A native one-line edit field over a part of the editor, with its text selected.
class TextEntry {
 public:
  /// Enter and the loss of focus accept, Escape cancels. It is expected to destroy the entry.
  using EndHandler = std::function<void(bool accepted)>;

  /// The area and the format's size are in window pixels. `fontFile` holds the format's font.
  TextEntry(HWND parent, const IBounds& area, const ITextFormat& format,
            std::span<const unsigned char> fontFile, std::string_view text, EndHandler onEnd);
  ~TextEntry();
  TextEntry(const TextEntry&) = delete;
  TextEntry& operator=(const TextEntry&) = delete;

  /// What has been typed; anything but ASCII reads as a question mark.
  std::string Text() const;

  /// Answers the parent's WM_CTLCOLOREDIT.
  HBRUSH ApplyColours(HDC device) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept;
  bool IsSecondOfDoubleClick(UINT message) const;

  EndHandler endHandler;
  COLORREF textColour;
  COLORREF backgroundColour;
  Owned<HBRUSH, DeleteObject> background;
  Owned<HFONT, DeleteObject> font;
  Owned<HWND, DiscardWindow> field;
  HWND previousFocus = nullptr;
  DWORD openingClickTime = GetMessageTime();
};

}  // namespace brevond::win32
