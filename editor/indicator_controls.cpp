/*
 * Turns the engine's indicator messages into a lamp's value and a step pointer's place on its
 * track. Both handlers read a message through the same helper, keep what they showed before when
 * it yields nothing, and mark themselves changed either way.
 */
#include "editor/indicator_controls.h"

#include <cstring>

#include "engine/channels.h"
#include "engine/editor_messages.h"
#include "framework/graphics/graphics.h"

namespace brevond {
namespace {

/// The last whole value of an indicator message.
std::optional<int32_t> IndicatedValue(int32_t messageTag, int32_t size, const void* data) {
  int32_t value = 0;
  // With 12 bytes the count is 3 and the copy starts at byte 8. Fewer than 4 bytes hold no value.
  const int32_t count = size / int32_t{sizeof value};
  if (messageTag != kMsgTagIndicator || count < 1) return std::nullopt;
  std::memcpy(&value, static_cast<const char*>(data) + (count - 1) * sizeof value, sizeof value);
  return value;
}

}  // namespace

void IDisplayControl::OnControlMessage(int32_t messageTag, int32_t size, const void* data) {
  displayValue = IndicatedValue(messageTag, size, data).value_or(displayValue);
  MarkChanged(false);
}

IStepPointerControl::IStepPointerControl(float x, float y, float travel, const IBitmapRef& pointer)
    : IControl(IBounds::At(x, y, travel, static_cast<float>(pointer.height))),
      IBitmapBase(pointer),
      track(Bounds()) {
  // Paint places the left edge, so the pointer's own width comes off the travel.
  track.right -= static_cast<float>(pointer.width);
}

void IStepPointerControl::Paint(IGraphics& graphics) {
  graphics.PaintBitmap(bitmap, bitmap.FrameAt(track.left + track.Width() * position, track.top), 0);
}

void IStepPointerControl::OnControlMessage(int32_t messageTag, int32_t size, const void* data) {
  if (const std::optional<int32_t> step = IndicatedValue(messageTag, size, data)) {
    // The first step gives 0 and the last gives 1.
    position = static_cast<float>(*step) / (kStepCount - 1);
  }
  MarkChanged(false);
}

}  // namespace brevond
