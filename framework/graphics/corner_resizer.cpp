#include "framework/graphics/corner_resizer.h"

#include "framework/graphics/graphics.h"

namespace brevond {
namespace {

constexpr float kSize = 20.0F;
constexpr float kMargin = 3.0F;

}  // namespace

ICornerResizerControl::ICornerResizerControl(float editorWidth, float editorHeight)
    : IControl({editorWidth - kSize, editorHeight - kSize, editorWidth, editorHeight}) {
  doubleClickAsPointerDown = true;
}

void ICornerResizerControl::Paint(IGraphics& graphics) {
  const float right = Bounds().right - kMargin;
  const float bottom = Bounds().bottom - kMargin;
  for (const float length : {4.0F, 8.0F, 12.0F}) {
    graphics.PaintLine(kGrey, right - length, bottom, right, bottom - length);
  }
}

void ICornerResizerControl::OnPointerDown(float x, float y, IInputModifiers /*modifiers*/) {
  gripX = x;
  gripY = y;
}

void ICornerResizerControl::OnPointerDrag(float x, float y, float /*dx*/, float /*dy*/,
                                          IInputModifiers /*modifiers*/) {
  // The grip can only move along its diagonal: take the point of that nearest to the pointer.
  const float growth = (x * gripX + y * gripY) / (gripX * gripX + gripY * gripY);
  Graphics().SetScale(Graphics().Scale() * growth);
}

}  // namespace brevond
