#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "framework/graphics/graphics_types.h"
#include "framework/graphics/menu_tree.h"
#include "framework/plugin/editor_delegate.h"

namespace brevond {

class IControl;
class IGraphics;

/// What a control does after a change by the user has been passed to its parameter.
using ControlAction = std::function<void(IControl&)>;

inline constexpr int kNoParameter = -1;
inline constexpr int32_t kNoTag = -1;

/// A rectangle of the editor that draws itself and takes pointer events. It has one value, 0..1,
/// which mirrors its parameter if it is bound to one. [UI thread]
class IControl {
 public:
  using Clock = std::chrono::steady_clock;

  explicit IControl(const IBounds& area, int parameter = kNoParameter)
      : bounds(area), paramIndex(parameter) {}
  virtual ~IControl() = default;
  IControl(const IControl&) = delete;
  IControl& operator=(const IControl&) = delete;

  virtual void Paint(IGraphics& graphics) = 0;

  // The drags and the release go to the control that was pressed, wherever the pointer is by then.
  virtual void OnPointerDown(float /*x*/, float /*y*/, IInputModifiers /*modifiers*/) {}
  virtual void OnPointerDrag(float /*x*/, float /*y*/, float /*dx*/, float /*dy*/,
                             IInputModifiers /*modifiers*/) {}
  virtual void OnPointerUp() {}
  virtual void OnPointerDoubleClick() {}
  virtual void OnWheel(float /*notches*/, IInputModifiers /*modifiers*/) {}

  /// The menu that holds the entry picked; null if the popup was dismissed.
  virtual void OnMenuChoice(const IMenuTree* /*chosen*/) {}
  virtual void OnTextEntered(std::string_view /*text*/) {}
  virtual void OnControlMessage(int32_t /*messageTag*/, int32_t /*size*/, const void* /*data*/) {}
  virtual void OnBoundsChanged() {}

  const IBounds& Bounds() const { return bounds; }
  int ParamIndex() const { return paramIndex; }
  int32_t Tag() const { return tag; }
  double Value() const { return value; }
  void SetAction(ControlAction newAction) { action = std::move(newAction); }

  /// Shows a value that the parameter already has: no report and no action.
  void SetValueFromPlugin(double newValue);
  /// Takes a value as the user's, unless it is the one already shown.
  void ApplyUserValue(double newValue);
  /// Asks for a redraw. With `triggerAction` it also reports the value and runs the action.
  void MarkChanged(bool triggerAction);

  /// Runs `onEnd` with the first frame after that time.
  void BeginTimedAnimation(ControlAction onEnd, Clock::duration duration);

  /// The graphics that the control has been added to.
  IGraphics& Graphics() const { return *owner; }

 protected:
  IEditorDelegate& Delegate() const;
  /// Only for a control that is bound to one.
  const IParam& Param() const { return Delegate().ParamAt(paramIndex); }

  /// Both do nothing if the control has no parameter or the gesture is already in that state.
  void BeginGesture();
  void EndGesture();
  /// ApplyUserValue as a gesture of its own, or as part of the one in progress.
  void ApplyAsGesture(double newValue);

  bool doubleClickAsPointerDown = false;

 private:
  friend class IGraphics;

  struct Animation {
    ControlAction onEnd;
    Clock::time_point end;
  };

  IBounds bounds;
  int paramIndex;
  int32_t tag = kNoTag;
  double value = 0.0;
  bool inGesture = false;
  ControlAction action;
  std::optional<Animation> animation;
  IGraphics* owner = nullptr;
};

/// What the controls that draw one frame of a bitmap have in common.
class IBitmapBase {
 protected:
  explicit IBitmapBase(const IBitmapRef& frames) : bitmap(frames) {}

  /// Draws the frame nearest to `value`, the first for 0 and the last for 1.
  void PaintFrame(IGraphics& graphics, const IBounds& destination, double value) const;

  IBitmapRef bitmap;
};

/// The end of a button's animation: it springs back to 0.
void ReleaseAfterDuration(IControl& control);

}  // namespace brevond
