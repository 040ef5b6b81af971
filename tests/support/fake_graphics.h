#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "engine/drumcomputer.h"
#include "framework/graphics/graphics.h"
#include "tools/host/hosted_plugin.h"

namespace brevond::test {

using namespace host;

struct Point {
  float x;
  float y;
};

/// Graphics without a window: they note what is drawn, and answer for the user as a test directs.
class FakeGraphics : public IGraphics {
 public:
  using IGraphics::IGraphics;

  /// The frame of the topmost bitmap drawn at the point; -1 if only the background is there.
  int FrameAt(Point point);
  /// The text drawn in the rectangle around the point.
  std::string TextAt(Point point);

  std::vector<std::string> pick;  ///< the texts that lead to an entry; none dismisses the menu
  std::filesystem::path answer;   ///< of a file dialog; empty cancels it
  std::function<void()> whileModal = [] {};

  std::string menuShown;  ///< as "a, b [c, d]"
  std::filesystem::path dialogFolder;
  int errorsShown = 0;
  std::string typed;  ///< into a text entry

 private:
  void RegisterFont(std::string_view, std::string_view) override {}
  IBitmapRef FetchBitmap(std::string_view name, int frameCount) override;
  void PaintBitmap(const IBitmapRef& bitmap, const IBounds& destination, int frame) override;
  void PaintText(const ITextFormat&, std::string_view text, const IBounds& area) override;
  float TextWidth(const ITextFormat& format, std::string_view text) override;
  void PaintLine(const IArgb&, float, float, float, float) override {}
  void ShowTextEntry(IControl& control, const ITextFormat&, std::string_view) override {
    control.OnTextEntered(typed);
  }
  bool OpenWindow(void*) override { return true; }
  void CloseWindow() override {}
  void ResizeWindow() override {}
  const IMenuTree* RunMenu(IMenuTree& menu, float, float) override;
  std::filesystem::path RunFileDialog(const std::filesystem::path& folder, EFileDialogMode,
                                      std::string_view) override;
  void RunErrorBox(std::string_view, std::string_view) override { ++errorsShown; }

  Point probe{};
  int frameSeen = -1;
  std::string textSeen;
};

/// An instance whose panel is open on FakeGraphics.
class PanelTest : public testing::Test {
 protected:
  static constexpr IInputModifiers kLeft{.leftButton = true};
  static constexpr IInputModifiers kRight{.rightButton = true};
  static constexpr Point kNameReadout{100, 33};
  static constexpr Point kValueReadout{200, 33};
  static constexpr Point kBrowser{600, 33};

  PanelTest();

  static Point Cell(int row, int step) {
    return {225.0F + 42.0F * static_cast<float>(step), 434.0F + 28.0F * static_cast<float>(row)};
  }
  Point PlaceOf(int parameter) const;

  void OpenEditor();
  /// Presses at the first point, moves through the others and releases.
  void Drag(const std::vector<Point>& path, IInputModifiers modifiers = kLeft);
  void Click(Point point, IInputModifiers modifiers = kLeft) { Drag({point}, modifiers); }
  void DoubleClick(Point point);
  void Pick(Point point, std::vector<std::string> texts);
  std::vector<Notice> TakeNotices() { return std::exchange(plugin.notices, {}); }
  std::string Display(int parameter) { return plugin.AskText(vst2::kGetParamDisplay, parameter); }

  HostedPlugin plugin;
  Drumcomputer& drumcomputer;
  std::shared_ptr<FakeGraphics> panel;
};

}  // namespace brevond::test
