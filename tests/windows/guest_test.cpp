// The plug-in as a guest in the host's process.
#include <optional>
#include <thread>

#include "tests/support/sound.h"
#include "tests/support/window_user.h"
#include "tools/host/demo_song.h"
#include "tools/host/process_memory.h"

namespace brevond::test {
namespace {

using namespace std::chrono_literals;
using namespace vst2;

constexpr const char* kDll = "BrevondDemo.dll";

// The class is looked up under the DLL's own module handle, because window classes belong to the
// module that registered them.
bool EditorClassExists() {
  WNDCLASSW info{};
  return GetClassInfoW(GetModuleHandleA(kDll), L"BrevondEditor", &info) != 0;
}

// Waits at most about five seconds, 100 turns of 50 ms. It pumps messages instead of sleeping, so
// that an unload which depends on this thread's messages can still finish.
bool BecomesUnloaded() {
  for (int i = 0; i < 100 && GetModuleHandleA(kDll) != nullptr; ++i) PumpMessages(50ms);
  return GetModuleHandleA(kDll) == nullptr;
}

/// Wine counts no handles, but it hands out the lowest free value, so a leak raises this.
uintptr_t HighestOfNextHandles() {
  // All 64 events are open at once, so they fill the gaps among the free values and the last one
  // lands beyond them. A leaked handle takes one of those gaps and pushes the last event on to the
  // next free value.
  std::array<HANDLE, 64> events{};
  for (HANDLE& event : events) event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  for (HANDLE event : events) CloseHandle(event);
  return std::bit_cast<uintptr_t>(events.back());
}

/// Nor does it count GDI objects, windows and menus, but it knows each by a 16-bit number.
int GuiObjectCount() {
  int count = 0;
  // A number can count twice, once as a GDI object and once as a window or menu. The total means
  // little by itself; callers compare two totals.
  for (uintptr_t number = 2; number < 0x1000; ++number) {
    count += GetObjectType(std::bit_cast<HGDIOBJ>(number)) != 0 ? 1 : 0;
    count += IsWindow(std::bit_cast<HWND>(number)) || IsMenu(std::bit_cast<HMENU>(number)) ? 1 : 0;
  }
  return count;
}

TEST(Guest, EditorsAreIndependentAndLeaveTheHostsContextCurrent) {
  const PluginLibrary library(kDll);
  WindowUser first(library);
  const Picture untouched = first.window.Screenshot();
  {
    // Stands for a host that draws with OpenGL itself. It is made current before the second editor
    // opens and checked after that plug-in has closed.
    const HostGlContext hostContext(first.window.Frame());
    WindowUser second(library);
    second.Click(Cell(0, 0));
    PumpMessages(100ms);
    second.plugin.Close();
    EXPECT_TRUE(hostContext.IsCurrent());
  }
  // The first editor is still open and needs the class, so closing the second must not have
  // unregistered it.
  EXPECT_TRUE(EditorClassExists());
  first.Click(Cell(1, 1));
  EXPECT_TRUE(first.Sees([&](const Picture& p) { return p != untouched; }));
  first.Click(Cell(1, 1));
  // Two more clicks bring the cell back to where it began. The comparison below covers the whole
  // picture, so a trace of the second editor's click would show up here too.
  first.Click(Cell(1, 1));
  EXPECT_TRUE(first.Sees([&](const Picture& p) { return p == untouched; }));
  first.plugin.Ask(kCloseEditor);
  EXPECT_FALSE(EditorClassExists());
}

TEST(Guest, MayBeOpenedTwiceClosedTwiceAndLoseItsParent) {
  const PluginLibrary library(kDll);
  WindowUser user(library);
  // The editor is already open at this point. Asking again must succeed without adding a second
  // child window, which the missing sibling below shows.
  EXPECT_TRUE(user.window.OpenEditor());
  EXPECT_EQ(GetWindow(user.window.Editor(), GW_HWNDNEXT), nullptr);
  user.Click(kTempoCaption);
  user.plugin.Ask(kCloseEditor);
  user.plugin.Ask(kCloseEditor);
  EXPECT_EQ(user.window.Editor(), nullptr);

  EXPECT_TRUE(user.window.OpenEditor());
  // Destroying the frame takes its child window along, so the editor disappears without having
  // been asked to close. The new row and the pumping then give the plug-in occasion to touch the
  // dead window.
  DestroyWindow(user.window.Frame());
  user.plugin.SetRow(0, "X");
  PumpMessages(100ms);
  EXPECT_FALSE(user.window.OpenEditor());
  EXPECT_FALSE(EditorClassExists());
}

TEST(Guest, MayBeClosedAndUnloadedUnderAMenuOrADialog) {
  FreshPresetFolder();
  for (const bool underDialog : {false, true}) {
    for (const bool wholePlugin : {false, true}) {
      // Optional, so that the step below can unload the DLL while the menu or dialog is still
      // running its own message loop.
      std::optional<PluginLibrary> library(kDll);
      WindowUser user(*library);
      const auto close = [&] {
        // Reports false as long as the menu or dialog is not up, and closes nothing until then.
        if ((underDialog ? OpenDialog() : OpenMenu()) == nullptr) return false;
        if (wholePlugin) {
          user.plugin.Close();
          library.reset();
        } else {
          user.plugin.Ask(kCloseEditor);
        }
        return true;
      };
      std::vector<WindowUser::Step> steps{close};
      // A dialog is reached through the menu, so the pick from the menu has to come before the
      // closing step.
      if (underDialog) steps.insert(steps.begin(), PickFromMenu({1}));
      user.ClickAndThen(kBrowser, steps);

      EXPECT_TRUE(user.plugin.notices.empty());
      EXPECT_FALSE(OpenMenu() || OpenDialog());
      // A modal dialog disables its owner, and a frame left disabled would take no more input.
      EXPECT_TRUE(IsWindowEnabled(user.window.Frame()));
      // With the whole plug-in closed there is nothing left to reopen, so the right-hand side is
      // not evaluated.
      EXPECT_TRUE(wholePlugin || user.window.OpenEditor());
    }
  }
  EXPECT_TRUE(BecomesUnloaded());
}

TEST(Guest, LeavesNothingBehindAndCanBeLoadedAgain) {
  // The last round closes on this thread again, to show that a close on another thread spoils
  // nothing for the next load.
  for (const bool closeOnAnotherThread : {false, true, false}) {
    {
      const PluginLibrary library(kDll);
      WindowUser user(library);
      EXPECT_TRUE(user.Sees([](const Picture& p) { return p.At(99, 145).red > 150; }));
      user.plugin.Ask(kCloseEditor);
      // The join completes the close before the library goes out of scope.
      if (closeOnAnotherThread) std::thread([&] { user.plugin.Close(); }).join();
    }
    ASSERT_TRUE(BecomesUnloaded());
    PumpMessages(100ms);  // a timer that was left would now call into nothing
    EXPECT_EQ(FindWindowExW(HWND_MESSAGE, nullptr, L"Static", nullptr), nullptr);
  }
}

TEST(Guest, DoesNotGrowOverAHundredEditorsWhileItPlays) {
  const PluginLibrary library(kDll);
  WindowUser user(library);
  LoadDemoSong(user.plugin);
  // Declared after the library and the user, so it is stopped and joined before either is
  // destroyed.
  const std::jthread audio([&](const std::stop_token& stop) {
    for (; !stop.stop_requested(); Sleep(2)) EXPECT_LT(Peak(user.plugin.Render(256)), 1.0);
  });
  const auto reopen = [&](int times) {
    for (int i = 0; i < times; ++i) {
      ASSERT_TRUE(user.window.OpenEditor());
      user.Click(kTempoCaption);
      PumpMessages(20ms);
      user.plugin.Ask(kCloseEditor);
      // Cleared each time, so that piled-up notices do not count as growth in memory.
      user.plugin.notices.clear();
    }
  };
  const auto handles = [] { return std::pair(HighestOfNextHandles(), GuiObjectCount()); };

  reopen(25);  // the driver fills its caches
  // The baseline is taken after the warm-up. If each of the 100 editors that follow left its
  // images behind, that would add some 800 MB, far over the limit of 20.
  const auto handlesBefore = handles();
  const double megabytesBefore = MegabytesInUse();
  reopen(100);
  EXPECT_EQ(handles(), handlesBefore);
  EXPECT_LT(MegabytesInUse() - megabytesBefore, 20.0);  // one editor's images alone are 8
}

}  // namespace
}  // namespace brevond::test
