/*
 * Stands between the platform's window and the controls: it finds the control under the pointer,
 * keeps a press with it until the release, and runs animations, painting and modal popups. Pointer
 * positions arrive in window pixels and are divided by the scale, as controls keep unscaled
 * coordinates. The order of the control list decides both painting and hits: later ones lie on
 * top. The resize corner is kept outside that list and comes before it in hit tests.
 */
#include "framework/graphics/graphics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/graphics/corner_resizer.h"
#include "framework/graphics/stock_controls.h"

namespace brevond {

/// While a menu or a dialog is up, no drag goes on and no new one starts.
class IGraphics::ModalScope {
 public:
  explicit ModalScope(IGraphics& owner) : graphics(owner) {
    // The release comes first, so that a control in mid-drag can end its gesture before the popup
    // takes over.
    graphics.OnPointerUp();
    graphics.modal = true;
  }
  ~ModalScope() { graphics.modal = false; }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  IGraphics& graphics;
};

IGraphics::IGraphics(IEditorDelegate& editorDelegate, const GraphicsSettings& graphicsSettings)
    : delegate(editorDelegate), settings(graphicsSettings) {}

bool IGraphics::Open(void* parentWindow) {
  open = OpenWindow(parentWindow);
  // Also after a failed opening, so that whatever was set up by then is taken down.
  if (!open) CloseWindow();
  return open;
}

void IGraphics::Close() {
  OnPointerUp();  // the host must not be left in the middle of a gesture
  open = false;
  CloseWindow();
}

void IGraphics::Adopt(IControl& control, int32_t tag) {
  control.owner = this;
  control.tag = tag;
  control.OnBoundsChanged();
}

void IGraphics::SetBackgroundBitmap(std::string_view name) {
  AddControl(std::make_unique<IBitmapControl>(0.0F, 0.0F, FetchBitmap(name, 1)));
  // Moves the bitmap just added from the end to the front, where it is painted first and hit last.
  // The others keep their order.
  std::rotate(controls.begin(), controls.end() - 1, controls.end());
}

void IGraphics::AddResizeCorner() {
  resizeCorner = std::make_unique<ICornerResizerControl>(static_cast<float>(settings.width),
                                                         static_cast<float>(settings.height));
  Adopt(*resizeCorner, kNoTag);
}

IControl* IGraphics::FindControlByTag(int32_t tag) const {
  const auto found = std::ranges::find(controls, tag, &IControl::Tag);
  return found != controls.end() ? found->get() : nullptr;
}

void IGraphics::ForEachControlOfParam(int paramIndex, const ControlAction& function) const {
  for (const auto& control : controls) {
    if (control->ParamIndex() == paramIndex) function(*control);
  }
}

int IGraphics::WindowWidth() const {
  return static_cast<int>(std::lround(static_cast<float>(settings.width) * scale));
}

int IGraphics::WindowHeight() const {
  return static_cast<int>(std::lround(static_cast<float>(settings.height) * scale));
}

void IGraphics::SetScale(float newScale) {
  // Clamping before the comparison makes a drag beyond the limit end here, without resizing the
  // window again. With a width of 800, a scale of 1.5 asks for 1200 pixels.
  newScale = std::clamp(newScale, settings.smallestScale, settings.largestScale);
  if (newScale == scale) return;
  scale = newScale;
  RequestRedraw();
  ResizeWindow();
  delegate.RequestEditorSize(WindowWidth(), WindowHeight());
}

bool IGraphics::IsOverResizeCorner(float x, float y) const {
  return resizeCorner && resizeCorner->Bounds().Contains(x / scale, y / scale);
}

IControl* IGraphics::ControlAt(float x, float y) const {
  if (!open || modal) return nullptr;
  if (IsOverResizeCorner(x, y)) return resizeCorner.get();
  // Searched from the back, because the control painted last is the one the user sees.
  const auto topmost = std::find_if(controls.rbegin(), controls.rend(), [&](const auto& control) {
    return control->Bounds().Contains(x / scale, y / scale);
  });
  return topmost != controls.rend() ? topmost->get() : nullptr;
}

void IGraphics::OnPointerDown(float x, float y, IInputModifiers modifiers, bool doubleClick) {
  // A press whose release never arrived is ended before another control can take its place.
  OnPointerUp();
  IControl* control = ControlAt(x, y);
  if (control == nullptr) return;
  // A right click on a parameter is for its context menu, and no control has one.
  if (modifiers.rightButton && control->ParamIndex() != kNoParameter) return;

  if (doubleClick && !control->doubleClickAsPointerDown) {
    control->OnPointerDoubleClick();
    return;
  }
  pressed = control;
  pointerX = x;
  pointerY = y;
  control->OnPointerDown(x / scale, y / scale, modifiers);
}

void IGraphics::OnPointerMove(float x, float y, IInputModifiers modifiers) {
  // The position is updated even with nothing pressed. At scale 2, a move of 10 pixels reaches the
  // control as 5.
  const float dx = x - std::exchange(pointerX, x);
  const float dy = y - std::exchange(pointerY, y);
  if (pressed == nullptr || (dx == 0.0F && dy == 0.0F)) return;
  pressed->OnPointerDrag(x / scale, y / scale, dx / scale, dy / scale, modifiers);
}

void IGraphics::OnPointerUp() {
  // Cleared before the call, so a release that comes in from within the handler finds nothing and
  // is not delivered twice.
  if (IControl* control = std::exchange(pressed, nullptr)) control->OnPointerUp();
}

void IGraphics::OnWheel(float x, float y, float notches, IInputModifiers modifiers) {
  if (IControl* control = ControlAt(x, y)) control->OnWheel(notches, modifiers);
}

bool IGraphics::AdvanceFrame(IControl::Clock::time_point now) {
  for (const auto& control : controls) {
    if (control->animation && control->animation->end <= now) {
      // The callback is taken out and the animation reset before it runs, so that it can begin a
      // new one on the same control without having it wiped afterwards.
      const ControlAction onEnd = std::move(control->animation->onEnd);
      control->animation.reset();
      onEnd(*control);
    }
  }
  // Read after the animations, so that a redraw they ask for belongs to this frame.
  return std::exchange(redrawWanted, false);
}

void IGraphics::PaintControls() {
  for (const auto& control : controls) {
    if (control.get() != textEntryControl) control->Paint(*this);
  }
  if (resizeCorner) resizeCorner->Paint(*this);
}

void IGraphics::ShowMenu(IControl& control, IMenuTree& menu, float x, float y) {
  const IMenuTree* chosen = nullptr;
  {
    const ModalScope scope(*this);
    chosen = RunMenu(menu, x * scale, y * scale);
  }
  // The editor can be closed while the menu is up; the pick is then treated as a dismissal.
  if (!open) chosen = nullptr;
  // One gesture spans all changes made by the choice. After a dismissal none was begun, and
  // EndGesture does nothing.
  if (chosen != nullptr) control.BeginGesture();
  control.OnMenuChoice(chosen);
  control.EndGesture();
}

std::filesystem::path IGraphics::AskForFile(std::filesystem::path& folder, EFileDialogMode mode,
                                            std::string_view extension) {
  const ModalScope scope(*this);
  std::filesystem::path file = RunFileDialog(folder, mode, extension);
  // On a cancelled dialog or a closed editor the caller's folder stays as it was.
  if (!open || file.empty()) return {};
  folder = file.parent_path();
  return file;
}

void IGraphics::ShowError(std::string_view title, std::string_view message) {
  const ModalScope scope(*this);
  RunErrorBox(title, message);
}

}  // namespace brevond
