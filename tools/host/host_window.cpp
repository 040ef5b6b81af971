/*
 * Gives a hosted plug-in's editor a real window, keeps that window at the size the plug-in asks
 * for, and reads back the pixels the editor has drawn. The plug-in's resize notices reach the
 * window through a callback that lives as long as the window object does. Screenshots go through a
 * temporary OpenGL context on the editor's own window. Windows gets messages to its windows only
 * while their thread pumps them, so callers have to pump between an action and a look at its
 * result.
 */
#include "tools/host/host_window.h"

#include <GL/gl.h>

#include <stdexcept>
#include <utility>

namespace brevond::host {
namespace {

constexpr const wchar_t* kFrameClass = L"BrevondTestHost";
constexpr const wchar_t* kTitle = L"Brevond";
constexpr DWORD kFrameStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

// Registering fails from the second frame on because the class already exists, and that is
// harmless. The size is provisional until the editor's is known. The default window procedure
// destroys the window when the user closes it.
HWND CreateFrame() {
  WNDCLASSW frameClass{};
  frameClass.lpfnWndProc = &DefWindowProcW;
  frameClass.lpszClassName = kFrameClass;
  RegisterClassW(&frameClass);
  return CreateWindowExW(0, kFrameClass, kTitle, kFrameStyle, 40, 40, 200, 100, nullptr, nullptr,
                         nullptr, nullptr);
}

}  // namespace

// The part must lie inside the picture: pixels are found by y * width + x, so an x beyond the
// right edge would land in the next row.
Picture Picture::Part(int left, int top, int partWidth, int partHeight) const {
  Picture part{partWidth, partHeight, {}};
  for (int y = top; y < top + partHeight; ++y) {
    for (int x = left; x < left + partWidth; ++x) part.pixels.push_back(At(x, y));
  }
  return part;
}

HostGlContext::HostGlContext(HWND glWindow) : window(glWindow), device(GetDC(window)) {
  // A window's pixel format can be set only once, so a format chosen earlier, by the editor for
  // instance, is kept.
  if (GetPixelFormat(device) == 0) {
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    SetPixelFormat(device, ChoosePixelFormat(device, &format), &format);
  }
  context = wglCreateContext(device);
  wglMakeCurrent(device, context);
}

HostGlContext::~HostGlContext() {
  // Leaves the thread with no current context, whichever it had before.
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(context);
  ReleaseDC(window, device);
}

HostWindow::HostWindow(HostedPlugin& hosted) : plugin(hosted), frame(CreateFrame()) {
  // The callback holds this object's address, which is why the object cannot be copied and the
  // destructor takes the callback away.
  plugin.onNotice = [this](const Notice& notice) {
    if (notice.request != vst2::kResizeWindow) return;
    FitEditor(notice.index, static_cast<int>(notice.value));
  };
}

HostWindow::~HostWindow() {
  // The plug-in may already have been closed, even with its DLL unloaded, and then it must not be
  // asked. Otherwise the editor closes while its parent still exists.
  if (plugin.Record() != nullptr) plugin.Ask(vst2::kCloseEditor);
  plugin.onNotice = nullptr;
  DestroyWindow(frame);
}

bool HostWindow::OpenEditor() {
  vst2::Rect* rect = nullptr;
  // The size is asked for first, so that the frame already fits when the editor appears in it.
  if (plugin.Ask(vst2::kGetEditorRect, 0, 0, &rect) == 0) return false;
  FitEditor(rect->right - rect->left, rect->bottom - rect->top);
  ShowWindow(frame, SW_SHOW);
  return plugin.Ask(vst2::kOpenEditor, 0, 0, frame) != 0;
}

void HostWindow::PromoteEditor() {
  HWND editor = Editor();
  RECT area{};
  GetClientRect(editor, &area);
  SetWindowLongPtrW(editor, GWL_STYLE, kFrameStyle);
  SetParent(editor, nullptr);
  // Comes after the editor has left its parent, since destroying a window destroys its children
  // too. Frame() now returns the editor itself.
  DestroyWindow(std::exchange(frame, editor));
  SetWindowTextW(frame, kTitle);
  // SWP_FRAMECHANGED makes the new style's caption and border take effect; the call after it
  // restores the drawing area they took space from.
  SetWindowPos(frame, nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
  FitEditor(area.right, area.bottom);
}

void HostWindow::FitEditor(int width, int height) {
  RECT outer{0, 0, width, height};
  // Grows the rectangle outwards from the drawing area, so left and top turn negative and the
  // outer size has to be taken as a difference.
  AdjustWindowRect(&outer, kFrameStyle, FALSE);
  SetWindowPos(frame, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER);
}

// Under Wine, GDI cannot see an OpenGL child window. The software renderer leaves the frame that it
// has presented in the back buffer, though, where a second context can read it.
Picture HostWindow::Screenshot() const {
  RECT area{};
  GetClientRect(Editor(), &area);
  const HostGlContext gl(Editor());
  if (!gl.IsCurrent()) throw std::runtime_error("the editor's pixels cannot be read");

  Picture picture{area.right, area.bottom, {}};
  std::vector<Picture::Pixel> bottomUp(static_cast<size_t>(picture.width) * picture.height);
  // By default OpenGL pads rows to multiples of 4 bytes: 99 pixels of 3 bytes would take 300
  // instead of 297 and no longer match the packed pixels here.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  // OpenGL delivers the bottom row first, so rows are copied from the end backwards.
  for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= picture.width) {
    picture.pixels.insert(picture.pixels.end(), rowEnd - picture.width, rowEnd);
  }
  return picture;
}

void PumpMessages(std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  // Runs at least once, even for a duration of zero, and sleeps only when no message is waiting. A
  // message that takes long to handle can overrun the duration.
  do {
    MSG message{};
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else {
      Sleep(1);
    }
  } while (std::chrono::steady_clock::now() < end);
}

}  // namespace brevond::host
