/*
 * Turns clicks, drags, wheel turns and typed text into parameter values, and paints the controls
 * that show them. Knobs and sliders work out a position in 0..1 and hand it to MoveTo, which
 * limits it, fits it to the parameter's steps and applies it; the wheel goes the same way.
 * Pressing a knob or slider begins a gesture that the shared OnPointerUp ends, so each such press
 * needs its release.
 */
#include "framework/graphics/stock_controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/graphics/graphics.h"
#include "framework/plugin/number_text.h"

namespace brevond {
namespace {

constexpr double kGearing = 4.0;  // a knob's whole range takes a drag of this many times its height
constexpr double kFineShare = 0.1;
constexpr double kWheelNudge = 0.01;

IBounds CentredIn(const IBounds& area, const IBitmapRef& frames) {
  const IBounds frame = frames.FrameAt(0.0F, 0.0F);
  // A frame placed at the origin has its centre at half its size, so an area centred on 50 puts a
  // frame 40 wide at 30.
  return frames.FrameAt(area.CentreX() - frame.CentreX(), area.CentreY() - frame.CentreY());
}

}  // namespace

IBSwitchControl::IBSwitchControl(float x, float y, const IBitmapRef& frames, int parameter)
    : IBitmapControl(x, y, frames, parameter) {
  doubleClickAsPointerDown = true;
}

void IBSwitchControl::OnPointerDown(float /*x*/, float /*y*/, IInputModifiers /*modifiers*/) {
  // With 3 frames, a value of 0.5 is frame 1, so the next is 2 and the value 2 / 2 = 1. Another
  // click wraps to frame 0.
  const int next = (NearestIndex(Value(), bitmap.frameCount) + 1) % bitmap.frameCount;
  // The lower limit of 1 avoids a division by zero when there is a single frame.
  ApplyAsGesture(next / std::max(bitmap.frameCount - 1.0, 1.0));
}

IBButtonControl::IBButtonControl(float x, float y, const IBitmapRef& frames, ControlAction onPress)
    : IBitmapControl(x, y, frames) {
  doubleClickAsPointerDown = true;
  SetAction(std::move(onPress));
}

void IBButtonControl::OnPointerDown(float /*x*/, float /*y*/, IInputModifiers modifiers) {
  if (!modifiers.leftButton) return;
  SetValueFromPlugin(1.0);
  MarkChanged(true);
}

void IDraggedControl::OnPointerDoubleClick() {
  ApplyAsGesture(Param().ToUnit(Param().Info().defaultValue));
}

void IDraggedControl::OnWheel(float notches, IInputModifiers modifiers) {
  const IParam::Definition& info = Param().Info();
  // A nudge is at least one step: a range of 0 to 10 in steps of 1 moves by 0.1, not 0.01.
  double nudge = std::max(kWheelNudge, info.step / (info.maximum - info.minimum));
  if (Param().IsStepped()) {
    // Whole notches are used and the fraction is kept, with its sign: three events of 0.4 move
    // nothing, nothing, then one step, leaving 0.2.
    wheelRemainder = std::modf(wheelRemainder + notches, &notches);
  } else if (modifiers.fine) {
    nudge *= kFineShare;
  }
  MoveTo(Value() + notches * nudge);
}

void IDraggedControl::MoveTo(double position) {
  position = std::clamp(position, 0.0, 1.0);
  // Going to the parameter's own value and back lands a stepped parameter on a step.
  ApplyAsGesture(Param().IsStepped() ? Param().ToUnit(Param().FromUnit(position)) : position);
}

IBKnobControl::IBKnobControl(const IBounds& area, const IBitmapRef& frames, int parameter)
    : IDraggedControl(CentredIn(area, frames), parameter), IBitmapBase(frames) {}

void IBKnobControl::OnPointerDown(float /*x*/, float /*y*/, IInputModifiers /*modifiers*/) {
  dragPosition = Value();
  BeginGesture();
}

void IBKnobControl::OnPointerDrag(float /*x*/, float /*y*/, float /*dx*/, float dy,
                                  IInputModifiers modifiers) {
  // Upward movement has a negative dy, hence the sign. On a knob 50 high the range takes 200
  // pixels, so 20 pixels up add 0.1, or 0.01 when fine.
  const double turn = -dy / (Bounds().Height() * kGearing) * (modifiers.fine ? kFineShare : 1.0);
  // Limited here as well as in MoveTo, so that a drag past the end takes effect at once when it
  // turns back.
  dragPosition = std::clamp(dragPosition + turn, 0.0, 1.0);
  MoveTo(dragPosition);
}

IBSliderControl::IBSliderControl(float x, float y, float trackLength, const IBitmapRef& handle,
                                 int parameter)
    : IDraggedControl(IBounds::At(x, y, trackLength, static_cast<float>(handle.height)), parameter),
      IBitmapBase(handle) {}

void IBSliderControl::Paint(IGraphics& graphics) { graphics.PaintBitmap(bitmap, Handle(), 0); }

IBounds IBSliderControl::Handle() const {
  return bitmap.FrameAt(Bounds().left + Travel() * static_cast<float>(Value()), Bounds().top);
}

void IBSliderControl::OnPointerDown(float x, float y, IInputModifiers /*modifiers*/) {
  // Taken by the handle, it keeps its offset and does not jump. A press elsewhere on the track
  // brings the handle's centre to the pointer.
  grip = Handle().Contains(x, y) ? x - Handle().CentreX() : 0.0F;
  BeginGesture();
  FollowPointer(x);
}

void IBSliderControl::OnPointerDrag(float x, float /*y*/, float /*dx*/, float /*dy*/,
                                    IInputModifiers /*modifiers*/) {
  FollowPointer(x);
}

void IBSliderControl::FollowPointer(float x) {
  // The inverse of Handle(): on a track from 0 to 120 with a handle 20 wide, Travel() is 100, so a
  // pointer at 85 with no grip gives 0.5 + 25 / 100 = 0.75. The track must be longer than the
  // handle is wide.
  MoveTo(0.5 + (x - grip - Bounds().CentreX()) / Travel());
}

void ITextControl::Paint(IGraphics& graphics) {
  // A text that is too long grows to the left, so that it cannot run into the one that follows.
  IBounds area = Bounds();
  area.left = std::min(area.left, area.right - graphics.TextWidth(format, text));
  graphics.PaintText(format, text, area);
}

void ITextControl::ReplaceText(std::string_view newText) {
  if (newText == text) return;
  text = newText;
  MarkChanged(false);
}

ICaptionControl::ICaptionControl(const IBounds& area, int parameter, const ITextFormat& textFormat)
    : IControl(area, parameter), format(textFormat) {
  doubleClickAsPointerDown = true;
}

void ICaptionControl::Paint(IGraphics& graphics) {
  graphics.PaintText(format, ValueText() + " " + std::string(Param().DisplayLabel()), Bounds());
}

void ICaptionControl::OnPointerDown(float /*x*/, float /*y*/, IInputModifiers /*modifiers*/) {
  Graphics().ShowTextEntry(*this, format, ValueText());
}

void ICaptionControl::OnTextEntered(std::string_view text) {
  std::string typed(text);
  std::ranges::replace(typed, ',', '.');  // many keypads have only a comma
  // A slip of the keys that is no number at all must not throw the value to its minimum.
  const std::optional<double> number = ParseNumber(typed);
  if (!number || std::isnan(*number)) return;
  // No pointer drag surrounds a typed number, so it makes a gesture of its own.
  BeginGesture();
  SetValueFromPlugin(Param().ToUnit(*number));
  MarkChanged(true);
  EndGesture();
}

}  // namespace brevond
