/*
 * Gives an editor window an OpenGL context whose functions are looked up at run time. Create
 * chooses a pixel format, makes the context and loads the OpenGL functions while a Scope holds it
 * current. Later work on the context needs a Scope as well. One table of system functions is
 * shared by all contexts.
 */
#include "framework/win32/gl_context.h"

#include <glad/gl.h>

namespace brevond::win32 {
namespace {

/// OpenGL is loaded with the first editor rather than imported, so that the plug-in plays on a
/// system without it. It is never unloaded: drivers do not all survive that.
struct Wgl {
  template <typename Function>
  Function Find(const char* name) const {
    return std::bit_cast<Function>(library != nullptr ? GetProcAddress(library, name) : nullptr);
  }

  // Must stay the first member: members are initialised in order of declaration, and each Find
  // below reads it. Without the library they all become null.
  HMODULE library = LoadLibraryW(L"opengl32.dll");
  decltype(&wglCreateContext) createContext = Find<decltype(createContext)>("wglCreateContext");
  decltype(&wglDeleteContext) deleteContext = Find<decltype(deleteContext)>("wglDeleteContext");
  decltype(&wglMakeCurrent) makeCurrent = Find<decltype(makeCurrent)>("wglMakeCurrent");
  decltype(&wglGetCurrentDC) currentDevice = Find<decltype(currentDevice)>("wglGetCurrentDC");
  decltype(&wglGetCurrentContext) current = Find<decltype(current)>("wglGetCurrentContext");
  decltype(&wglGetProcAddress) findInDriver = Find<decltype(findInDriver)>("wglGetProcAddress");
};

const Wgl& SystemGl() {
  static const Wgl wgl;
  return wgl;
}

GLADapiproc FindGlFunction(const char* name) {
  // The driver lookup does not supply the functions of OpenGL 1.1, which the library itself
  // exports, so the library is asked first. The driver lookup needs a current context.
  const auto ofVersion1 = SystemGl().Find<GLADapiproc>(name);
  return ofVersion1 != nullptr ? ofVersion1
                               : std::bit_cast<GLADapiproc>(SystemGl().findInDriver(name));
}

bool SelectPixelFormat(HDC device) {
  PIXELFORMATDESCRIPTOR wanted{};
  wanted.nSize = sizeof wanted;
  wanted.nVersion = 1;
  wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  wanted.iPixelType = PFD_TYPE_RGBA;
  wanted.cColorBits = 24;
  wanted.cDepthBits = 24;
  wanted.cStencilBits = 8;
  const int format = ChoosePixelFormat(device, &wanted);
  return format != 0 && SetPixelFormat(device, format, &wanted);
}

}  // namespace

// The order of the members matters here too: the host's device and context are read before
// makeCurrent replaces them.
GlContext::Scope::Scope(const GlContext& gl)
    : previousDevice(SystemGl().currentDevice()),
      previousContext(SystemGl().current()),
      current(SystemGl().makeCurrent(gl.device, gl.context)) {}

// If nothing was current before, both are null and this just releases our context.
GlContext::Scope::~Scope() { SystemGl().makeCurrent(previousDevice, previousContext); }

std::unique_ptr<GlContext> GlContext::Create(HWND window) {
  // Comes before any Scope, which calls the table's pointers without a test.
  if (SystemGl().createContext == nullptr) return nullptr;
  HDC device = GetDC(window);
  HGLRC context = SelectPixelFormat(device) ? SystemGl().createContext(device) : nullptr;
  if (context == nullptr) return nullptr;

  // From here on an early return also deletes the context. The scope is declared later and so ends
  // first, which puts the host's context back before that.
  auto gl = std::make_unique<GlContext>(device, context);
  const Scope scope(*gl);
  if (!scope || gladLoadGL(&FindGlFunction) < GLAD_MAKE_VERSION(2, 0)) return nullptr;
  // Waiting for the monitor would stall the host's UI thread once for every open editor.
  const auto setSwapInterval =
      std::bit_cast<BOOL(WINAPI*)(int)>(SystemGl().findInDriver("wglSwapIntervalEXT"));
  if (setSwapInterval != nullptr) setSwapInterval(0);
  return gl;
}

// The device is not released, because it belongs to the window for as long as that exists.
GlContext::~GlContext() { SystemGl().deleteContext(context); }

}  // namespace brevond::win32
