// The real DLL's editor, worked with window messages.
#include <algorithm>
#include <fstream>

#include "engine/channels.h"
#include "engine/parameters.h"
#include "tests/support/window_user.h"

namespace brevond::test {
namespace {

using namespace vst2;
using Notices = std::vector<Notice>;

bool IsLit(const Picture& picture, POINT at) { return picture.At(at.x, at.y).red > 180; }

// Posts the command instead of sending it, so that the step returns before the box acts on its
// button.
WindowUser::Step Answer(int button) {
  return WhenAsked(button, [button](HWND box) { PostMessageW(box, WM_COMMAND, button, 0); });
}

class EditorTest : public testing::Test {
 protected:
  // The order matters: the library must be loaded before user creates an instance from it, and
  // must outlive that instance. Members are destroyed in reverse, which sees to both.
  PluginLibrary library{"BrevondDemo.dll"};
  WindowUser user{library};
  HostedPlugin& plugin = user.plugin;
};

TEST_F(EditorTest, SetsCellsAndClearsARow) {
  user.Drag(Cell(kSD, 4), Cell(kSD, 5));
  // The drag has set steps 4 and 5 to x; the double-click message then raises step 5 to X.
  user.Mouse(WM_LBUTTONDBLCLK, Cell(kSD, 5), MK_LBUTTON);
  user.Mouse(WM_LBUTTONUP, Cell(kSD, 5));
  SongState expected;
  expected.SetRow(kSD, "....xX");
  EXPECT_EQ(plugin.State().cells, expected.cells);
  // Three cell changes, on step 4, step 5 and step 5 again, each with two notices per parameter.
  EXPECT_EQ(plugin.notices.size(), 3U * 2 * kParamCount);

  // A plain step lights only the lower part of its cell, an X the upper part too, so the tests
  // look 6 pixels to either side of the centre.
  const auto upper = [](POINT cell) { return POINT{cell.x, cell.y - 6}; };
  const auto lower = [](POINT cell) { return POINT{cell.x, cell.y + 6}; };
  EXPECT_TRUE(user.Sees([&](const Picture& p) {
    return !IsLit(p, lower(Cell(kSD, 3))) && IsLit(p, lower(Cell(kSD, 4))) &&
           !IsLit(p, upper(Cell(kSD, 4))) && IsLit(p, upper(Cell(kSD, 5)));
  }));

  // This point lies left of the row's first cell, which is centred on x = 225.
  user.Click({100, 463});
  EXPECT_EQ(plugin.State().cells, SongState().cells);
  EXPECT_TRUE(user.Sees([](const Picture& p) { return !IsLit(p, Cell(kSD, 5)); }));
}

TEST_F(EditorTest, TurnsAKnobAndFollowsAutomation) {
  constexpr POINT kKnob{99, 312};
  // The 36 pixel square around kKnob.
  const auto knobOf = [](const Picture& p) { return p.Part(81, 294, 36, 36); };
  const Picture atDefault = knobOf(user.window.Screenshot());

  user.Mouse(WM_LBUTTONDOWN, kKnob, MK_LBUTTON);
  EXPECT_EQ(GetCapture(), user.window.Editor());
  // With Shift held, 360 pixels upwards add 0.25 to the default of 0.5.
  user.Mouse(WM_MOUSEMOVE, {-200, kKnob.y - 360}, MK_LBUTTON | MK_SHIFT);  // outside the window
  ReleaseCapture();  // something takes the mouse away
  // The edit must still be closed with kEndEdit although no button-up message arrives; a host
  // would otherwise see the gesture as unfinished.
  EXPECT_EQ(
      plugin.notices,
      (Notices{{kBeginEdit, kBDClick}, {kAutomate, kBDClick, 0, 0.75F}, {kEndEdit, kBDClick}}));
  POINT onScreen = kKnob;
  // WM_MOUSEWHEEL carries screen coordinates, unlike the button and move messages. One notch down
  // takes off 0.01.
  ClientToScreen(user.window.Editor(), &onScreen);
  user.Mouse(WM_MOUSEWHEEL, onScreen, MAKEWPARAM(0, -WHEEL_DELTA));
  EXPECT_FLOAT_EQ(plugin.Param(kBDClick), 0.74F);
  EXPECT_TRUE(user.Sees([&](const Picture& p) { return knobOf(p) != atDefault; }));

  plugin.SetParam(kBDClick, 0.5F);
  EXPECT_TRUE(user.Sees([&](const Picture& p) { return knobOf(p) == atDefault; }));
}

TEST_F(EditorTest, PicksFromAMenuAndTypesATempo) {
  const auto captionOf = [](const Picture& p) { return p.Part(1060, 547, 80, 21); };
  const Picture at120 = captionOf(user.window.Screenshot());
  // The first Down selects the first item, so {4} picks the fourth.
  user.ClickAndThen(kStepLengthMenu, {PickFromMenu({4})});
  EXPECT_EQ(plugin.AskText(kGetParamDisplay, kStepLength), "1/8");

  user.Click(kTempoCaption);
  WindowUser::Type("97.5", VK_RETURN);
  user.Click(kTempoCaption);
  WindowUser::Type("150", VK_ESCAPE);
  // Return has committed 97.5 and Escape has thrown 150 away.
  EXPECT_NEAR(plugin.State().params[kTempo], 97.5, 1e-9);
  // The text field is a child window of the editor and must be gone after either key.
  EXPECT_EQ(GetWindow(user.window.Editor(), GW_CHILD), nullptr);
  EXPECT_TRUE(user.Sees([&](const Picture& p) { return captionOf(p) != at120; }));
}

TEST_F(EditorTest, TypingReplacesTheTempoAfterADoubleClickButNotAfterALaterClick) {
  constexpr POINT kBehindTheText{1132, 557};
  const auto tempoAfter = [&](UINT pause, std::string_view typed) {
    user.ClickForReal(kBehindTheText);
    PumpMessages(std::chrono::milliseconds(pause));
    user.ClickForReal(kBehindTheText);
    WindowUser::Type(typed, VK_RETURN);
    return plugin.State().params[kTempo];
  };
  // Without a pause the two clicks make a double click, which selects the old text, so that typing
  // replaces it.
  EXPECT_NEAR(tempoAfter(0, "90"), 90.0, 1e-9);
  // After a longer pause the second click only sets the caret behind the text, so the 5 is
  // appended to 90.0 and gives 90.05.
  EXPECT_NEAR(tempoAfter(GetDoubleClickTime() + 100, "5"), 90.05, 1e-9);
}

TEST_F(EditorTest, EveryMenuOpensFromTheTipOfItsTriangle) {
  const Picture panel = user.window.Screenshot();
  for (const POINT corner : {POINT{704, 47}, {1045, 316}, {1138, 490}, {1138, 530}}) {
    // From the field's bottom right corner, the nearest pixel that stands out from the field.
    const int fieldGreen = panel.At(corner.x - 12, corner.y - 1).green;
    std::vector<POINT> marked;
    for (LONG y = corner.y - 4; y < corner.y; ++y) {
      for (LONG x = corner.x - 8; x < corner.x; ++x) {
        if (std::abs(panel.At(x, y).green - fieldGreen) > 80) marked.push_back({x, y});
      }
    }
    // Calling back() on an empty vector would be undefined, so the test has to stop here.
    ASSERT_FALSE(marked.empty());
    // The scan runs row by row, so the last entry is the rightmost pixel of the lowest marked row.
    // EndMenu closes the menu, which lets the click return.
    user.ClickAndThen(marked.back(), {[] { return OpenMenu() != nullptr && EndMenu(); }});
  }
}

TEST_F(EditorTest, SavesAPresetThatASecondInstanceLoads) {
  const std::filesystem::path folder = FreshPresetFolder();
  // A Windows file dialog can change the current directory of the whole process, so it is compared
  // again after saving and loading.
  const std::filesystem::path workingDirectory = std::filesystem::current_path();
  user.Click(Cell(kCL, 12));
  plugin.Set("OH Decay", "0.25");
  // The first menu item saves and the second loads.
  user.ClickAndThen(kBrowser, {PickFromMenu({1}), EnterFileName(L"Größe ドラム")});
  ASSERT_TRUE(exists(folder / L"Größe ドラム.qmxpreset"));
  EXPECT_TRUE(plugin.State().presetPath.ends_with("\\Presets\\Größe ドラム.qmxpreset"));

  WindowUser second(library);
  second.ClickAndThen(kBrowser, {PickFromMenu({2}), EnterFileName(L"Größe ドラム.qmxpreset")});
  EXPECT_EQ(second.plugin.State().cells, plugin.State().cells);
  EXPECT_EQ(second.plugin.State().presetPath, plugin.State().presetPath);
  EXPECT_EQ(second.plugin.AskText(kGetParamDisplay, kOHDecay), "0.250");
  EXPECT_EQ(std::filesystem::current_path(), workingDirectory);

  // In menu text a single & marks a shortcut letter, so this folder name also puts the building of
  // the menu to the test.
  create_directory(folder / "R&B");
  rename(folder / L"Größe ドラム.qmxpreset", folder / "R&B" / L"ドラム.qmxpreset");
  // The third item is the folder, whose submenu opens with its only preset selected.
  second.ClickAndThen(kBrowser, {PickFromMenu({3, 0})});
  EXPECT_TRUE(second.plugin.State().presetPath.ends_with("\\R&B\\ドラム.qmxpreset"));
}

TEST_F(EditorTest, GivesEverySavedNameTheExtensionAndAsksOnceBeforeReplacing) {
  // The .5 must not pass for an extension, the right extension in capitals is normalised, and a
  // foreign one is kept with the right one added.
  const std::pair<const wchar_t*, const char*> cases[] = {{L"Funk 1.5", "Funk 1.5.qmxpreset"},
                                                          {L"Loud.QMXPRESET", "Loud.qmxpreset"},
                                                          {L"Notes.txt", "Notes.txt.qmxpreset"}};
  for (const auto& [typed, name] : cases) {
    SCOPED_TRACE(name);
    const std::filesystem::path file = FreshPresetFolder() / name;
    user.ClickAndThen(kBrowser, {PickFromMenu({1}), EnterFileName(typed)});
    // The directory entry shows the name as stored, so this notices the case of the extension,
    // which an existence check on Windows would not.
    ASSERT_EQ(std::filesystem::directory_iterator(file.parent_path())->path(), file);
    EXPECT_TRUE(plugin.State().presetPath.ends_with(name));

    // With the typed and the final name both present, the file dialog and the editor could each
    // ask before replacing; the steps below provide for one question.
    for (const auto& path : {file, file.parent_path() / typed}) std::ofstream(path) << "precious";
    user.ClickAndThen(kBrowser, {PickFromMenu({1}), EnterFileName(typed), Answer(IDNO),
                                 EnterFileName(L"Another")});
    // Still the 8 bytes of "precious", since the answer was No and the preset went to another
    // name.
    EXPECT_EQ(file_size(file), 8U);
    EXPECT_TRUE(plugin.State().presetPath.ends_with("Another.qmxpreset"));
    user.ClickAndThen(kBrowser, {PickFromMenu({1}), EnterFileName(typed), Answer(IDYES)});
    EXPECT_GT(file_size(file), 1000U);
  }
}

TEST_F(EditorTest, SaysSoWhenAFileCannotBeReplacedAndLeavesItWhole) {
  const std::filesystem::path file = FreshPresetFolder() / "Busy.qmxpreset";
  create_directories(file.parent_path());
  std::ofstream holder(file);  // Windows does not replace a file that is open
  // Flushing puts the 8 bytes on disk, where the size check at the end looks for them.
  holder << "precious" << std::flush;

  const auto closeErrorBox = [] {
    // The title tells the error box from the file dialog, which has the same class.
    HWND box = FindWindowW(L"#32770", L"Brevond");
    return box != nullptr && PostMessageW(box, WM_CLOSE, 0, 0);
  };
  user.ClickAndThen(kBrowser,
                    {PickFromMenu({1}), EnterFileName(L"Busy"), Answer(IDYES), closeErrorBox});
  // A failed save must not change the path in the state.
  EXPECT_EQ(plugin.State().presetPath, "Default");

  // The host may also close the editor while the user is asked whether to replace the file.
  const auto closeEditor = [&](HWND) { plugin.Ask(kCloseEditor); };
  // No button is pressed here: closing the editor has to end both the question and the file
  // dialog, or the click would never return.
  user.ClickAndThen(kBrowser,
                    {PickFromMenu({1}), EnterFileName(L"Busy"), WhenAsked(IDYES, closeEditor)});
  EXPECT_EQ(OpenDialog(), nullptr);
  EXPECT_EQ(file_size(file), 8U);
}

TEST_F(EditorTest, ResizesAndTellsTheHost) {
  plugin.SetRow(kRS, "...............X");
  const struct {
    POINT from, to;
    int width, height;
  } drags[] = {{{1190, 660}, {100, 100}, 600, 335}, {{595, 330}, {3000, 2000}, 2400, 1340}};
  // The drags overshoot and stop at half and at double the size of 1200 x 670. The second starts
  // at 595, 330, where the corner of the first lies after halving.
  for (const auto& drag : drags) {
    user.Drag(drag.from, drag.to);
    EXPECT_EQ(plugin.notices.back(), (Notice{kResizeWindow, drag.width, drag.height}));
    Rect* rect = nullptr;
    plugin.Ask(kGetEditorRect, 0, 0, &rect);
    EXPECT_EQ(rect->right, drag.width);
    // Cell counts in pixels of a 1200 wide editor: step 15 is at x = 855, which becomes 427 at a
    // width of 600.
    const POINT cell{Cell(kRS, 15).x * drag.width / 1200, Cell(kRS, 15).y * drag.width / 1200};
    EXPECT_TRUE(
        user.Sees([&](const Picture& p) { return p.height == drag.height && IsLit(p, cell); }));
  }
}

TEST_F(EditorTest, ShowsLampsAndTheRunningStep) {
  constexpr POINT kBassLamp{61, 117};
  constexpr POINT kSnareLamp{179, 117};
  // A strip 34 pixels wide around the step's column; one mint pixel in it is enough.
  const auto pointerIsOver = [](const Picture& p, int step) {
    const Picture window = p.Part(Cell(0, step).x - 17, 392, 34, 16);
    const auto isMint = [](Picture::Pixel pixel) { return pixel.green > pixel.red + 70; };
    return std::ranges::any_of(window.pixels, isMint);
  };
  plugin.SetRow(kBD, "X");
  plugin.SetRow(kSD, "....X");
  user.Click({1112, 440});
  plugin.Render(100);
  EXPECT_TRUE(user.Sees([&](const Picture& p) {
    return IsLit(p, kBassLamp) && !IsLit(p, kSnareLamp) && pointerIsOver(p, 0);
  }));
  // A sixteenth at 120 BPM and 48000 Hz lasts 48000 * 60 / 120 / 4 = 6000 samples, so this ends
  // 100 samples into step 4.
  plugin.Render(4 * 6000);
  EXPECT_TRUE(user.Sees([&](const Picture& p) {
    return !IsLit(p, kBassLamp) && IsLit(p, kSnareLamp) && pointerIsOver(p, 4) &&
           !pointerIsOver(p, 0);
  }));
}

}  // namespace
}  // namespace brevond::test
