#pragma once

#include <windows.h>

#include <chrono>

#include "tools/host/hosted_plugin.h"

namespace brevond::host {

struct Picture {
  struct Pixel {
    bool operator==(const Pixel&) const = default;
    uint8_t red, green, blue;
  };

  Pixel At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
  Picture Part(int left, int top, int partWidth, int partHeight) const;
  bool operator==(const Picture&) const = default;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  ///< row by row from the top
};

/// An OpenGL context of the host's on a window, current for as long as this lives.
class HostGlContext {
 public:
  explicit HostGlContext(HWND glWindow);
  ~HostGlContext();
  HostGlContext(const HostGlContext&) = delete;
  HostGlContext& operator=(const HostGlContext&) = delete;

  bool IsCurrent() const { return context != nullptr && wglGetCurrentContext() == context; }

 private:
  HWND window;
  HDC device;
  HGLRC context;
};

/// A top-level window for a plug-in's editor, which follows its requests to resize.
class HostWindow {
 public:
  explicit HostWindow(HostedPlugin& hosted);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  bool OpenEditor();
  /// Makes the open editor a top-level window itself, in place of the frame. Debian 12's Wine draws
  /// an OpenGL child window off screen and never copies it to the display.
  void PromoteEditor();

  HWND Frame() const { return frame; }
  /// The plug-in's own window, or null.
  HWND Editor() const { return GetWindow(frame, GW_CHILD); }

  /// What the editor last put on the screen.
  Picture Screenshot() const;

 private:
  void FitEditor(int width, int height);

  HostedPlugin& plugin;
  HWND frame;
};

/// Runs this thread's message loop for a while.
void PumpMessages(std::chrono::milliseconds duration);

}  // namespace brevond::host
