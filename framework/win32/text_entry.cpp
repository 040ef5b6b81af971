#include "framework/win32/text_entry.h"

#include <array>
#include <cmath>

namespace brevond::win32 {
namespace {

constexpr int kLongestText = 31;

COLORREF ToColour(const IArgb& colour) { return RGB(colour.red, colour.green, colour.blue); }

/// Once for as long as the library is loaded: Wine never frees a font that has been installed.
void InstallFont(std::span<const unsigned char> file) {
  DWORD count = 0;
  static const Owned<HANDLE, RemoveFontMemResourceEx> installed(AddFontMemResourceEx(
      const_cast<unsigned char*>(file.data()), static_cast<DWORD>(file.size()), nullptr, &count));
}

HFONT MakeFont(const ITextFormat& format, std::span<const unsigned char> file) {
  InstallFont(file);
  LOGFONTW font{};
  font.lfHeight = std::lround(format.size);
  const std::string_view family = format.font.substr(0, format.font.find('-'));
  Widen(family).copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

/// An edit field puts its text at the top, so it is made one line high and centred in the area.
HWND MakeField(HWND parent, const IBounds& area, const ITextFormat& format, std::string_view text) {
  constexpr std::array<DWORD, 3> kAlignments{ES_LEFT, ES_CENTER, ES_RIGHT};
  const DWORD alignment = kAlignments[static_cast<size_t>(format.horizontal)];
  return CreateWindowExW(
      0, L"Edit", Widen(text).c_str(), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | alignment,
      std::lround(area.left), std::lround(area.CentreY() - format.size / 2.0F),
      std::lround(area.Width()), std::lround(format.size), parent, nullptr, Library(), nullptr);
}

}  // namespace

TextEntry::TextEntry(HWND parent, const IBounds& area, const ITextFormat& format,
                     std::span<const unsigned char> fontFile, std::string_view text,
                     EndHandler onEnd)
    : endHandler(std::move(onEnd)),
      textColour(ToColour(format.entryColour)),
      backgroundColour(ToColour(format.entryBackground)),
      background(CreateSolidBrush(backgroundColour)),
      font(MakeFont(format, fontFile)),
      field(MakeField(parent, area, format, text)) {
  if (!field) return;
  SetOwnerOf(field.get(), this);
  SetWindowLongPtrW(field.get(), GWLP_WNDPROC, std::bit_cast<LONG_PTR>(&Procedure));
  SendMessageW(field.get(), WM_SETFONT, std::bit_cast<WPARAM>(font.get()), TRUE);
  SendMessageW(field.get(), EM_SETLIMITTEXT, kLongestText, 0);
  SendMessageW(field.get(), EM_SETSEL, 0, -1);
  previousFocus = SetFocus(field.get());
}

TextEntry::~TextEntry() {
  if (!field) return;
  SetOwnerOf(field.get(), nullptr);
  if (GetFocus() == field.get()) SetFocus(previousFocus);  // the host gets its keys back
}

std::string TextEntry::Text() const {
  std::array<wchar_t, kLongestText + 1> wide{};
  const int length = GetWindowTextW(field.get(), wide.data(), static_cast<int>(wide.size()));
  std::string text;
  for (const wchar_t c : std::span(wide).first(length))
    text += c < 0x80 ? static_cast<char>(c) : '?';
  return text;
}

HBRUSH TextEntry::ApplyColours(HDC device) const {
  SetTextColor(device, textColour);
  SetBkColor(device, backgroundColour);
  return background.get();
}

/// Windows does not call it one, because the first click went to another window.
bool TextEntry::IsSecondOfDoubleClick(UINT message) const {
  return (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) &&
         GetMessageTime() - openingClickTime <= GetDoubleClickTime();
}

LRESULT CALLBACK TextEntry::Procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
  // A host whose window is a dialog would otherwise keep Enter and Escape for itself.
  if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS;
  // The text stays selected, so that typing replaces it.
  if (const auto* entry = OwnerOf<TextEntry>(window);
      entry && entry->IsSecondOfDoubleClick(message))
    return 0;

  const bool key = message == WM_KEYDOWN || message == WM_CHAR;
  const bool enter = key && wParam == VK_RETURN;
  const bool escape = key && wParam == VK_ESCAPE;
  LRESULT result = 0;
  if (!enter && !escape) {
    const auto editProcedure = std::bit_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC));
    result = CallWindowProcW(editProcedure, window, message, wParam, lParam);
    if (message != WM_KILLFOCUS) return result;
  }
  try {
    // A copy, because the handler destroys the entry that holds it.
    if (const auto* entry = OwnerOf<TextEntry>(window)) EndHandler(entry->endHandler)(!escape);
  } catch (...) {
    // The host's message loop is the caller. The typed value is lost, and nothing else.
  }
  return result;
}

}  // namespace brevond::win32
