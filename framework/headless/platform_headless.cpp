// No windows, no message loop and no user folders: enough for tests and for validators.
#include <pthread.h>

#include "framework/platform.h"

namespace brevond::platform {

bool HasWindows() { return false; }

std::shared_ptr<IGraphics> CreateGraphics(IEditorDelegate& /*delegate*/,
                                          const GraphicsSettings& /*settings*/) {
  return nullptr;
}

uint64_t CurrentThread() { return pthread_self(); }

std::unique_ptr<Timer> StartTimer(std::chrono::milliseconds /*interval*/,
                                  const std::function<void()>& /*tick*/) {
  return nullptr;
}

std::filesystem::path DocumentsPath() { return {}; }

}  // namespace brevond::platform
