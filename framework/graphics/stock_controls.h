// The controls that any plug-in has.
#pragma once

#include <string>

#include "framework/graphics/control.h"

namespace brevond {

/// Shows the frame for its value, with its top left corner at a point.
class IBitmapControl : public IControl, protected IBitmapBase {
 public:
  IBitmapControl(float x, float y, const IBitmapRef& frames, int parameter = kNoParameter)
      : IControl(frames.FrameAt(x, y), parameter), IBitmapBase(frames) {}

  void Paint(IGraphics& graphics) override { PaintFrame(graphics, Bounds(), Value()); }
};

/// A click steps to the next frame, and from the last back to the first.
class IBSwitchControl : public IBitmapControl {
 public:
  IBSwitchControl(float x, float y, const IBitmapRef& frames, int parameter);

  void OnPointerDown(float x, float y, IInputModifiers modifiers) override;
};

/// A click sets it to 1 and runs its action, which must see to its release.
class IBButtonControl : public IBitmapControl {
 public:
  IBButtonControl(float x, float y, const IBitmapRef& frames, ControlAction onPress);

  void OnPointerDown(float x, float y, IInputModifiers modifiers) override;
};

/// What knobs and sliders share: a drag is one gesture, the wheel nudges the value, and a double
/// click returns it to its default.
class IDraggedControl : public IControl {
 public:
  using IControl::IControl;

  void OnPointerUp() override { EndGesture(); }
  void OnPointerDoubleClick() override;
  void OnWheel(float notches, IInputModifiers modifiers) override;

 protected:
  /// Applies the value nearest to `position`, 0..1, that the parameter can take.
  void MoveTo(double position);

 private:
  float wheelRemainder = 0.0F;  ///< a touchpad sends fractions of a notch
};

/// Follows a vertical drag, finely with Shift or Ctrl.
class IBKnobControl : public IDraggedControl, private IBitmapBase {
 public:
  /// The knob is centred in `area`.
  IBKnobControl(const IBounds& area, const IBitmapRef& frames, int parameter);

  void Paint(IGraphics& graphics) override { PaintFrame(graphics, Bounds(), Value()); }
  void OnPointerDown(float x, float y, IInputModifiers modifiers) override;
  void OnPointerDrag(float x, float y, float dx, float dy, IInputModifiers modifiers) override;

 private:
  double dragPosition = 0.0;  ///< not stepped, so that small moves add up
};

/// A handle that follows the pointer along a horizontal track.
class IBSliderControl : public IDraggedControl, private IBitmapBase {
 public:
  IBSliderControl(float x, float y, float trackLength, const IBitmapRef& handle, int parameter);

  void Paint(IGraphics& graphics) override;
  void OnPointerDown(float x, float y, IInputModifiers modifiers) override;
  void OnPointerDrag(float x, float y, float dx, float dy, IInputModifiers modifiers) override;

 private:
  float Travel() const { return Bounds().Width() - static_cast<float>(bitmap.width); }
  IBounds Handle() const;
  void FollowPointer(float x);

  float grip = 0.0F;  ///< how far from its centre the handle was taken hold of
};

/// A line of text over whatever lies beneath it.
class ITextControl : public IControl {
 public:
  ITextControl(const IBounds& area, std::string_view initialText, const ITextFormat& textFormat)
      : IControl(area), text(initialText), format(textFormat) {}

  void Paint(IGraphics& graphics) override;
  void ReplaceText(std::string_view newText);

 private:
  std::string text;
  ITextFormat format;
};

/// A parameter's value and unit as text. A click lets the user type another number.
class ICaptionControl : public IControl {
 public:
  ICaptionControl(const IBounds& area, int parameter, const ITextFormat& textFormat);

  void Paint(IGraphics& graphics) override;
  void OnPointerDown(float x, float y, IInputModifiers modifiers) override;
  void OnTextEntered(std::string_view text) override;

 private:
  std::string ValueText() const { return Param().FormatValue(Param().Value()); }

  ITextFormat format;
};

}  // namespace brevond
