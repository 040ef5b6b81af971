/*
 * Stands in for window and user, so that panel tests can run without either. Painting becomes a
 * question about one point: a probe is set, the controls are painted, and the paint methods note
 * what covers it. Menus and file dialogs are answered from fields that the test fills beforehand.
 * PanelTest hosts the plug-in, puts this class in place of its graphics and turns clicks and drags
 * into pointer events.
 */
#include "tests/support/fake_graphics.h"

#include <algorithm>
#include <fstream>

#include "engine/entry.h"

namespace brevond::test {
namespace {

std::string Describe(const IMenuTree& menu) {
  std::string text;
  for (const IMenuEntry& entry : menu.entries) {
    text += text.empty() ? "" : ", ";
    text += entry.separator ? "-" : entry.text;
    if (entry.submenu) text += " [" + Describe(*entry.submenu) + "]";
  }
  return text;
}

}  // namespace

// The sizes are those of the real files, read from their headers.
IBitmapRef FakeGraphics::FetchBitmap(std::string_view name, int frameCount) {
  std::ifstream png(PROJECT_FOLDER "/resources/" + std::string(name), std::ios::binary);
  std::array<unsigned char, 24> header{};
  EXPECT_TRUE(png.read(reinterpret_cast<char*>(header.data()), header.size())) << name;
  // PNG stores width and height at bytes 16 and 20, highest byte first. The lower two bytes of
  // each are enough up to 65535: 4 and 176 give 4 * 256 + 176 = 1200.
  return {0, header[18] * 256 + header[19], header[22] * 256 + header[23], frameCount};
}

int FakeGraphics::FrameAt(Point point) {
  probe = point;
  frameSeen = -1;
  textSeen.clear();
  PaintControls();
  return frameSeen;
}

std::string FakeGraphics::TextAt(Point point) {
  FrameAt(point);
  return textSeen;
}

void FakeGraphics::PaintBitmap(const IBitmapRef& bitmap, const IBounds& destination, int frame) {
  EXPECT_TRUE(frame >= 0 && frame < bitmap.frameCount);
  // A bitmap as wide as the panel is the background and is skipped. Later paints overwrite earlier
  // ones, which leaves the topmost frame.
  if (bitmap.width < Settings().width && destination.Contains(probe.x, probe.y)) frameSeen = frame;
}

void FakeGraphics::PaintText(const ITextFormat&, std::string_view text, const IBounds& area) {
  if (area.Contains(probe.x, probe.y)) textSeen = text;
}

float FakeGraphics::TextWidth(const ITextFormat& format, std::string_view text) {
  return static_cast<float>(text.size()) * format.size / 2.0F;
}

const IMenuTree* FakeGraphics::RunMenu(IMenuTree& menu, float, float) {
  menuShown = Describe(menu);
  whileModal();
  IMenuTree* current = &menu;
  // Follows `pick` one level at a time, setting chosenIndex on each menu, and returns the menu
  // that holds the final entry. For {"c", "d"} that is the submenu of "c". A path that ends on a
  // submenu counts as a dismissal, like an empty one.
  for (const std::string& text : pick) {
    const auto entry = std::ranges::find(current->entries, text, &IMenuEntry::text);
    if (entry == current->entries.end()) throw std::runtime_error("no entry " + text);
    current->chosenIndex = static_cast<int>(entry - current->entries.begin());
    if (!entry->submenu) return current;
    current = entry->submenu.get();
  }
  return nullptr;
}

std::filesystem::path FakeGraphics::RunFileDialog(const std::filesystem::path& folder,
                                                  EFileDialogMode, std::string_view) {
  dialogFolder = folder;
  whileModal();
  return answer;
}

PanelTest::PanelTest()
    : plugin(&VSTPluginMain, 44100),
      drumcomputer(
          static_cast<Drumcomputer&>(*static_cast<IPlugVST2*>(plugin.Record()->instance))) {
  // Must be set before OpenEditor, which needs it to build the panel. A later call replaces
  // `panel`, so don't keep references into the old one.
  drumcomputer.makeGraphicsFunction = [this] {
    panel = std::make_shared<FakeGraphics>(drumcomputer, GraphicsSettings{1200, 670, 60, 0.5, 2});
    return panel;
  };
  OpenEditor();
  TakeNotices();
}

// The window handle only has to be some pointer, as FakeGraphics ignores it.
void PanelTest::OpenEditor() { EXPECT_EQ(plugin.Ask(vst2::kOpenEditor, 0, 0, this), 1); }

// With several controls on one parameter the last one wins; with none the result is {0, 0}.
Point PanelTest::PlaceOf(int parameter) const {
  Point place{};
  panel->ForEachControlOfParam(parameter, [&](const IControl& control) {
    place = {control.Bounds().CentreX(), control.Bounds().CentreY()};
  });
  return place;
}

void PanelTest::Drag(const std::vector<Point>& path, IInputModifiers modifiers) {
  panel->OnPointerDown(path.front().x, path.front().y, modifiers);
  // The first point is included, so a click also sends one move in place. The path must not be
  // empty.
  for (const Point point : path) panel->OnPointerMove(point.x, point.y, modifiers);
  panel->OnPointerUp();
}

void PanelTest::DoubleClick(Point point) {
  Click(point);
  panel->OnPointerDown(point.x, point.y, kLeft, true);
  panel->OnPointerUp();
}

void PanelTest::Pick(Point point, std::vector<std::string> texts) {
  // The texts stay set after the click and answer later menus too, until replaced.
  panel->pick = std::move(texts);
  Click(point);
}

}  // namespace brevond::test
