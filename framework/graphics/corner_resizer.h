#pragma once

#include "framework/graphics/control.h"

namespace brevond {

/// The handle in the bottom right corner. Dragging it scales the whole editor.
class ICornerResizerControl : public IControl {
 public:
  ICornerResizerControl(float editorWidth, float editorHeight);

  void Paint(IGraphics& graphics) override;
  void OnPointerDown(float x, float y, IInputModifiers modifiers) override;
  void OnPointerDrag(float x, float y, float dx, float dy, IInputModifiers modifiers) override;

 private:
  // The point of the handle that was taken hold of, and that follows the pointer.
  float gripX = 0.0F;
  float gripY = 0.0F;
};

}  // namespace brevond
