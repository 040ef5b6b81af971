#pragma once

#include "framework/win32/library.h"

namespace brevond::win32 {

/// An OpenGL 2 context with a stencil buffer, on a window that has its own device context.
class GlContext {
 public:
  /// Makes a context current, and afterwards puts back whatever the host had.
  class Scope {
   public:
    explicit Scope(const GlContext& gl);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Nothing may be drawn if the context could not be made current.
    explicit operator bool() const { return current; }

   private:
    HDC previousDevice;
    HGLRC previousContext;
    bool current;
  };

  /// Null if the system has no usable OpenGL.
  static std::unique_ptr<GlContext> Create(HWND window);

  GlContext(HDC windowDevice, HGLRC ownedContext) : device(windowDevice), context(ownedContext) {}
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  void Present() const { SwapBuffers(device); }

 private:
  HDC device;
  HGLRC context;
};

}  // namespace brevond::win32
