// Run with Wine's OpenGL switched off.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/entry.h"
#include "tests/support/sound.h"
#include "tools/host/demo_song.h"

namespace brevond::test {
namespace {

TEST(WithoutOpenGl, TheEditorFailsToOpenAndTheSoundGoesOn) {
  HostedPlugin plugin(Entry(), 48000);
  LoadDemoSong(plugin);
  HWND parent = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1200, 670, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(plugin.Ask(vst2::kOpenEditor, 0, 0, parent), 0);
  // The failed opening must not leave a child window in the parent.
  EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
  EXPECT_TRUE(plugin.notices.empty());
  // A host may send the close even after a failed opening. It must do no harm, and the render that
  // follows must still be audible.
  plugin.Ask(vst2::kCloseEditor);
  EXPECT_GT(Peak(plugin.Render(5000)), 0.1);
  DestroyWindow(parent);
}

}  // namespace
}  // namespace brevond::test
