// What the framework needs of the operating system. The build picks the implementation: win32/ for
// the product, headless/ for a plug-in without a window system.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace brevond {

class IEditorDelegate;
class IGraphics;
struct GraphicsSettings;

namespace platform {

bool HasWindows();

/// Graphics whose window is not open yet. Null without a window system.
std::shared_ptr<IGraphics> CreateGraphics(IEditorDelegate& delegate,
                                          const GraphicsSettings& settings);

/// A number, never 0, that no other running thread has.
uint64_t CurrentThread();

/// A running timer. Destroying it stops it.
class Timer {
 public:
  virtual ~Timer() = default;
};

/// Calls `tick` from the calling thread's message loop, if that thread has one.
std::unique_ptr<Timer> StartTimer(std::chrono::milliseconds interval,
                                  const std::function<void()>& tick);

/// The user's documents folder; empty if the system names none.
std::filesystem::path DocumentsPath();

}  // namespace platform
}  // namespace brevond
