// The controls that show what the engine reports. The user cannot operate them.
#pragma once

#include "framework/graphics/control.h"

namespace brevond {

/// A lamp: off for 0, on for 1.
class IDisplayControl : public IControl, private IBitmapBase {
 public:
  IDisplayControl(float x, float y, const IBitmapRef& frames)
      : IControl(frames.FrameAt(x, y)), IBitmapBase(frames) {}

  void Paint(IGraphics& graphics) override { PaintFrame(graphics, Bounds(), displayValue); }
  void OnControlMessage(int32_t messageTag, int32_t size, const void* data) override;

 private:
  int32_t displayValue = 0;
};

/// Slides along a track above the grid to the running step.
class IStepPointerControl : public IControl, private IBitmapBase {
 public:
  /// `travel` reaches from the pointer's left edge at the first step to its right edge at the last.
  IStepPointerControl(float x, float y, float travel, const IBitmapRef& pointer);

  void Paint(IGraphics& graphics) override;
  void OnControlMessage(int32_t messageTag, int32_t size, const void* data) override;

 private:
  float position = 0.0F;  ///< 0..1 of the track
  IBounds track;          ///< where the pointer's left edge travels
};

}  // namespace brevond
