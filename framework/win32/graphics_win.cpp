/*
 * Runs an editor as a child window inside the host's. OpenWindow builds the window, its OpenGL
 * context and the canvas, and attaches the object last. From then on Procedure finds the object
 * and passes messages to HandleMessage, which leaves mouse messages to HandlePointer. A timer
 * advances the frames and triggers painting. Whether the editor is closed by CloseWindow or its
 * window is destroyed from outside, ReleaseWindowContents takes the contents down.
 */
#include "framework/win32/graphics_win.h"

#include <windowsx.h>

#include <cmath>
#include <utility>

namespace brevond::win32 {
namespace {

constexpr const wchar_t* kWindowClass = L"BrevondEditor";
// Its interval is worked out in whole milliseconds: 60 frames per second give 1000 / 60 - 1 = 15.
constexpr UINT_PTR kFrameTimer = 1;

/// Windows refuses while a window of the class exists, so the last editor to close removes it.
void UnregisterWindowClass() { UnregisterClassW(kWindowClass, Library()); }

/// Windows refuses if another open editor has done so already.
void RegisterWindowClass(WNDPROC procedure) {
  WNDCLASSW windowClass{};
  // GlContext keeps one device for its whole life, which needs CS_OWNDC. Without CS_DBLCLKS no
  // double-click messages would arrive.
  windowClass.style = CS_OWNDC | CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = Library();
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassW(&windowClass);
}

}  // namespace

bool IGraphicsWin::OpenWindow(void* parentWindow) {
  // Replaces a class that no window uses any more. While another editor is open both calls fail,
  // and its class serves this window too.
  UnregisterWindowClass();
  RegisterWindowClass(&Procedure);
  window = CreateWindowExW(
      0, kWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
      WindowWidth(), WindowHeight(), static_cast<HWND>(parentWindow), nullptr, Library(), nullptr);
  if (window != nullptr) gl = GlContext::Create(window);
  if (!gl) return false;
  // The canvas can only be created with the context current, and the scope ends with this
  // statement.
  if (const GlContext::Scope scope(*gl); !scope || !CreateCanvas()) return false;

  // Attached only once everything exists, so messages sent during creation get the default
  // treatment and never meet a half-built editor.
  SetOwnerOf(window, this);
  // Windows rounds an interval up to its 15.6 ms clock: 16 ms would skip every other tick.
  SetTimer(window, kFrameTimer, 1000 / Settings().framesPerSecond - 1, nullptr);
  return true;
}

void IGraphicsWin::CloseWindow() {
  // The contents go before the window, since the timer and the context depend on it. Each step
  // copes with an editor that was opened only in part.
  popups.Dismiss();
  ReleaseWindowContents();
  if (window != nullptr) DiscardWindow(std::exchange(window, nullptr));
  UnregisterWindowClass();
}

void IGraphicsWin::ReleaseWindowContents() {
  textEntry.reset();
  if (!gl) return;
  KillTimer(window, kFrameTimer);
  // With any other context current, this would delete the host's textures instead of ours.
  if (const GlContext::Scope scope(*gl); scope) DestroyCanvas();
  // Resetting also marks the contents as released, so a second call returns at the test above.
  gl.reset();
}

void IGraphicsWin::ResizeWindow() {
  SetWindowPos(window, nullptr, 0, 0, WindowWidth(), WindowHeight(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK IGraphicsWin::Procedure(HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam) noexcept {
  try {
    if (auto* self = OwnerOf<IGraphicsWin>(window)) {
      // A handler may cause the last outside reference to be dropped. This one keeps the object
      // alive until the handler has returned.
      const auto keepAlive = self->shared_from_this();
      if (const auto result = self->HandleMessage(message, wParam, lParam)) return *result;
    }
  } catch (...) {
    // The host's message loop is the caller. This one event is lost.
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::optional<LRESULT> IGraphicsWin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      // RDW_UPDATENOW paints at once instead of waiting for WM_PAINT, which Windows delivers only
      // when the queue is otherwise empty.
      if (AdvanceFrame(IControl::Clock::now()))
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
      return 0;
    case WM_PAINT: PaintWindow(); return 0;
    // Claims the background as erased, as the frame covers it; erasing first would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SETCURSOR: return ShowResizeCursor() ? std::optional<LRESULT>(TRUE) : std::nullopt;
    // The edit field asks its parent for colours, and the result is the brush for its background.
    case WM_CTLCOLOREDIT:
      if (!textEntry) return std::nullopt;
      return std::bit_cast<LRESULT>(textEntry->ApplyColours(std::bit_cast<HDC>(wParam)));
    case WM_DESTROY:
      // Ends a drag and releases the contents while the handle is still valid.
      OnPointerUp();
      ReleaseWindowContents();
      // Detaches the object and clears the handle, so a later CloseWindow does not discard the
      // window again.
      SetOwnerOf(std::exchange(window, nullptr), nullptr);
      return 0;
    default:
      return HandlePointer(message, wParam, lParam) ? std::optional<LRESULT>(0) : std::nullopt;
  }
}

bool IGraphicsWin::HandlePointer(UINT message, WPARAM wParam, LPARAM lParam) {
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // Wheel messages carry screen coordinates, the other mouse messages client ones.
  if (message == WM_MOUSEWHEEL) ScreenToClient(window, &point);
  const auto x = static_cast<float>(point.x);
  const auto y = static_cast<float>(point.y);
  const bool fine = (wParam & (MK_SHIFT | MK_CONTROL)) != 0;
  const IInputModifiers held{(wParam & MK_LBUTTON) != 0, (wParam & MK_RBUTTON) != 0, fine};

  const auto press = [&](bool left, bool doubleClick) {
    // An open text entry is accepted before the click reaches a control, so its value is in place
    // first.
    EndTextEntry(true);
    OnPointerDown(x, y, {left, !left, fine}, doubleClick);
    // Capture keeps the moves coming when a drag leaves the window.
    if (IsDragging()) SetCapture(window);
  };
  switch (message) {
    case WM_LBUTTONDOWN: press(true, false); break;
    case WM_LBUTTONDBLCLK: press(true, true); break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: press(false, false); break;
    case WM_MOUSEMOVE:
      if (held.leftButton || held.rightButton) OnPointerMove(x, y, held);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // Releasing sends WM_CAPTURECHANGED straight away, which already calls OnPointerUp. The call
      // below is then a second one, so OnPointerUp must bear being called with no drag under way.
      if (GetCapture() == window) ReleaseCapture();
      OnPointerUp();
      break;
    case WM_CAPTURECHANGED:
      // lParam is the window that gains the capture. If that is this one, the drag goes on.
      if (std::bit_cast<HWND>(lParam) != window) OnPointerUp();
      break;
    case WM_MOUSEWHEEL:
      // One notch of 120 units becomes 1.0, and a finer wheel's step of 30 becomes 0.25.
      OnWheel(x, y, static_cast<float>(GET_WHEEL_DELTA_WPARAM(wParam)) / WHEEL_DELTA, held);
      break;
    default: return false;
  }
  return true;
}

bool IGraphicsWin::ShowResizeCursor() {
  // WM_SETCURSOR brings no position, so it is asked for here.
  POINT point{};
  GetCursorPos(&point);
  ScreenToClient(window, &point);
  if (!IsOverResizeCorner(static_cast<float>(point.x), static_cast<float>(point.y))) return false;
  SetCursor(LoadCursorW(nullptr, IDC_SIZENWSE));
  return true;
}

void IGraphicsWin::PaintWindow() {
  // Comes first and regardless of the context: an area left invalid would bring WM_PAINT back
  // without end.
  ValidateRect(window, nullptr);
  if (const GlContext::Scope scope(*gl); scope) {
    DrawFrame();
    gl->Present();
  }
}

const IMenuTree* IGraphicsWin::RunMenu(IMenuTree& menu, float x, float y) {
  return popups.RunMenu(window, menu, {std::lround(x), std::lround(y)});
}

std::filesystem::path IGraphicsWin::RunFileDialog(const std::filesystem::path& folder,
                                                  EFileDialogMode mode,
                                                  std::string_view extension) {
  return popups.RunFileDialog(window, folder, mode, extension);
}

void IGraphicsWin::RunErrorBox(std::string_view title, std::string_view message) {
  popups.RunErrorBox(window, title, message);
}

void IGraphicsWin::ShowTextEntry(IControl& control, const ITextFormat& format,
                                 std::string_view text) {
  // Ends any drag, because the entry field takes over the input.
  OnPointerUp();
  const IBounds& area = control.Bounds();
  // Controls are laid out unscaled, while the field needs window pixels: at a scale of 1.5, a left
  // edge of 10 becomes 15.
  const IBounds scaledArea{area.left * Scale(), area.top * Scale(), area.right * Scale(),
                           area.bottom * Scale()};
  ITextFormat scaledFormat = format;
  scaledFormat.size *= Scale();
  textEntryControl = &control;
  textEntry = std::make_unique<TextEntry>(window, scaledArea, scaledFormat,
                                          Resource(std::string(format.font) + ".ttf"), text,
                                          [this](bool accepted) { EndTextEntry(accepted); });
  RequestRedraw();
}

void IGraphicsWin::EndTextEntry(bool accepted) {
  // Makes a repeated end harmless. The reset below clears the pointer before deleting the entry,
  // so a call made during the deletion stops here too.
  if (!textEntry) return;
  const auto keepAlive = shared_from_this();
  // The text is copied out before the entry that holds it is destroyed.
  const std::string text = textEntry->Text();
  IControl* control = std::exchange(textEntryControl, nullptr);
  textEntry.reset();
  RequestRedraw();
  // Called last, with the old entry gone, so that the control may open another or close the
  // editor. keepAlive covers the latter.
  if (accepted && IsOpen()) control->OnTextEntered(text);
}

}  // namespace brevond::win32
