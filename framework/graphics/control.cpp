/*
 * Carries a control's value between the user, its parameter and the other controls bound to that
 * parameter. The two setters stop at an unchanged value; a change goes on to MarkChanged, which
 * tells the delegate first, then the peers, then the action.
 */
#include "framework/graphics/control.h"

#include <algorithm>
#include <utility>

#include "framework/graphics/graphics.h"

namespace brevond {

IEditorDelegate& IControl::Delegate() const { return owner->Delegate(); }

void IControl::SetValueFromPlugin(double newValue) {
  if (newValue == value) return;
  value = newValue;
  MarkChanged(false);
}

void IControl::ApplyUserValue(double newValue) {
  if (newValue == value) return;
  value = newValue;
  MarkChanged(true);
}

void IControl::MarkChanged(bool triggerAction) {
  // The setters store the value raw, so 1.2 becomes 1.0 here, before it is reported.
  value = std::clamp(value, 0.0, 1.0);
  owner->RequestRedraw();
  if (!triggerAction) return;
  if (paramIndex != kNoParameter) {
    Delegate().SetParamFromEditor(paramIndex, value);
    // This control is visited too, but already holds the value; the peers redraw without reporting
    // it again.
    owner->ForEachControlOfParam(paramIndex,
                                 [this](IControl& peer) { peer.SetValueFromPlugin(value); });
  }
  if (action) action(*this);
}

void IControl::BeginTimedAnimation(ControlAction onEnd, Clock::duration duration) {
  animation = {std::move(onEnd), Clock::now() + duration};
}

void IControl::BeginGesture() {
  if (paramIndex == kNoParameter || std::exchange(inGesture, true)) return;
  Delegate().BeginParamGesture(paramIndex);
}

void IControl::EndGesture() {
  if (std::exchange(inGesture, false)) Delegate().EndParamGesture(paramIndex);
}

void IControl::ApplyAsGesture(double newValue) {
  if (newValue == value) return;
  // Within a drag the change joins the open gesture, which must outlive this call.
  const bool nested = inGesture;
  BeginGesture();
  ApplyUserValue(newValue);
  if (!nested) EndGesture();
}

void IBitmapBase::PaintFrame(IGraphics& graphics, const IBounds& destination, double value) const {
  graphics.PaintBitmap(bitmap, destination, NearestIndex(value, bitmap.frameCount));
}

void ReleaseAfterDuration(IControl& control) { control.SetValueFromPlugin(0.0); }

}  // namespace brevond
