#include "framework/platform.h"

#include <shlobj.h>

#include <array>
#include <mutex>

#include "framework/win32/graphics_win.h"
#include "framework/win32/library.h"

namespace brevond::platform {
namespace {

/// Held while any timer ticks, so that stopping one from another thread waits for its tick to end.
std::mutex tickMutex;

/// Runs on a message-only window of a system class, which any thread can stop and discard.
class WindowTimer : public Timer {
 public:
  WindowTimer(std::chrono::milliseconds interval, std::function<void()> onTick)
      : tick(std::move(onTick)),
        window(CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                               nullptr)) {
    if (!window) return;
    win32::SetOwnerOf(window.get(), this);
    SetTimer(window.get(), kTimerId, static_cast<UINT>(interval.count()), &OnTimer);
  }

  ~WindowTimer() override {
    if (!window) return;
    KillTimer(window.get(), kTimerId);
    const std::scoped_lock lock(tickMutex);
    win32::SetOwnerOf(window.get(), nullptr);
  }

 private:
  static constexpr UINT_PTR kTimerId = 1;

  static void CALLBACK OnTimer(HWND window, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    try {
      const std::scoped_lock lock(tickMutex);
      if (const auto* timer = win32::OwnerOf<WindowTimer>(window)) timer->tick();
    } catch (...) {
      // The host's message loop is the caller. The next tick tries again.
    }
  }

  std::function<void()> tick;
  win32::Owned<HWND, win32::DiscardWindow> window;
};

}  // namespace

bool HasWindows() { return true; }

std::shared_ptr<IGraphics> CreateGraphics(IEditorDelegate& delegate,
                                          const GraphicsSettings& settings) {
  return std::make_shared<win32::IGraphicsWin>(delegate, settings);
}

uint64_t CurrentThread() { return GetCurrentThreadId(); }

std::unique_ptr<Timer> StartTimer(std::chrono::milliseconds interval,
                                  const std::function<void()>& tick) {
  return std::make_unique<WindowTimer>(interval, tick);
}

std::filesystem::path DocumentsPath() {
  std::array<wchar_t, MAX_PATH> folder{};
  const HRESULT result =
      SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder.data());
  return result == S_OK ? folder.data() : L"";
}

}  // namespace brevond::platform
