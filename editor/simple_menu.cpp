/*
 * A click opens the choices as a popup. The pick comes back as an index, which is scaled to the
 * control's 0 to 1 value, and painting turns that value back into a text.
 */
#include "editor/simple_menu.h"

#include "framework/graphics/graphics.h"

namespace brevond {

SimpleMenu::SimpleMenu(const IBounds& area, const ITextFormat& textFormat, int parameter)
    : IControl(area, parameter), format(textFormat) {
  doubleClickAsPointerDown = true;
}

void SimpleMenu::Paint(IGraphics& graphics) {
  if (choices.empty()) return;
  const int shown = NearestIndex(Value(), static_cast<int>(choices.size()));
  graphics.PaintText(format, choices[shown], Bounds());
}

void SimpleMenu::OnPointerDown(float x, float y, IInputModifiers /*modifiers*/) {
  // Begins empty, or a second click would list every choice twice.
  menu = {};
  for (const std::string& choice : choices) menu.entries.push_back({.text = choice});
  Graphics().ShowMenu(*this, menu, x, y);
}

void SimpleMenu::OnMenuChoice(const IMenuTree* chosen) {
  if (chosen == nullptr) return;
  // With three choices, index 1 gives 1 / 2.0 = 0.5. A single choice would give 0 / 0.
  ApplyUserValue(chosen->chosenIndex / static_cast<double>(choices.size() - 1));
  MarkChanged(true);  // picking the choice already shown also brings it to the read-out
}

}  // namespace brevond
