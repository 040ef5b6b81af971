/*
 * Opens and closes a plug-in's editor and passes values and messages on to its controls. The
 * shared pointer `graphics` marks whether an editor is open: while it is null, messages and
 * parameter updates are dropped.
 */
#include "framework/graphics/graphics_delegate.h"

#include <utility>

#include "framework/graphics/graphics.h"

namespace brevond {

IGEditorDelegate::~IGEditorDelegate() = default;

bool IGEditorDelegate::OpenEditor(void* parentWindow) {
  CloseEditor();
  const std::shared_ptr<IGraphics> opening = makeGraphicsFunction();
  if (!opening || !opening->Open(parentWindow)) return false;

  // Set before the layout runs, so that OnEditorOpened can already reach the controls. `opening`
  // keeps the object alive should either call close the editor.
  graphics = opening;
  try {
    layoutFunction(*opening);
    OnEditorOpened();
  } catch (...) {
    CloseEditor();
    throw;
  }
  return graphics != nullptr;
}

void IGEditorDelegate::CloseEditor() {
  // Cleared first, so that a nested call finds null and OnEditorClosed runs once.
  if (const std::shared_ptr<IGraphics> closing = std::exchange(graphics, nullptr)) {
    OnEditorClosed();
    closing->Close();
  }
}

void IGEditorDelegate::SendControlMessage(int32_t controlTag, int32_t messageTag, int32_t size,
                                          const void* data) {
  if (!graphics || controlTag < 0) return;
  for (const auto& control : graphics->Controls()) {
    if (control->Tag() == controlTag) control->OnControlMessage(messageTag, size, data);
  }
}

void IGEditorDelegate::UpdateParamInEditor(int index) {
  if (!graphics) return;
  const double value = ParamAt(index).UnitValue();
  graphics->ForEachControlOfParam(
      index, [value](IControl& control) { control.SetValueFromPlugin(value); });
}

void IGEditorDelegate::PushAllParamsToEditor() {
  for (int index = 0; index < ParamCount(); ++index) UpdateParamInEditor(index);
}

}  // namespace brevond
