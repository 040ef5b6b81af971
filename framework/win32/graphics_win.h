#pragma once

#include <optional>

#include "framework/graphics/graphics_nanovg.h"
#include "framework/win32/gl_context.h"
#include "framework/win32/popups.h"
#include "framework/win32/text_entry.h"

namespace brevond::win32 {

/// An editor in a child window of the host's.
class IGraphicsWin : public IGraphicsNanoVG {
 public:
  using IGraphicsNanoVG::IGraphicsNanoVG;

  void ShowTextEntry(IControl& control, const ITextFormat& format, std::string_view text) override;

 private:
  bool OpenWindow(void* parentWindow) override;
  void CloseWindow() override;
  void ResizeWindow() override;
  const IMenuTree* RunMenu(IMenuTree& menu, float x, float y) override;
  std::filesystem::path RunFileDialog(const std::filesystem::path& folder, EFileDialogMode mode,
                                      std::string_view extension) override;
  void RunErrorBox(std::string_view title, std::string_view message) override;
  std::span<const unsigned char> Resource(std::string_view name) const override {
    return LibraryResource(name);
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept;
  /// Nothing if the message is left to Windows.
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool HandlePointer(UINT message, WPARAM wParam, LPARAM lParam);
  bool ShowResizeCursor();
  void PaintWindow();
  void EndTextEntry(bool accepted);
  void ReleaseWindowContents();

  HWND window = nullptr;  ///< null again if the host destroys it along with its own
  std::unique_ptr<GlContext> gl;
  Popups popups;
  std::unique_ptr<TextEntry> textEntry;
};

}  // namespace brevond::win32
