#pragma once

#include <string>
#include <vector>

#include "framework/graphics/control.h"

namespace brevond {

/// Shows a list parameter's choice as text, and offers all choices in a popup when clicked.
class SimpleMenu : public IControl {
 public:
  SimpleMenu(const IBounds& area, const ITextFormat& textFormat, int parameter);

  /// One for each value of the parameter, in order; at least two.
  void AddChoice(std::string_view text) { choices.emplace_back(text); }

  void Paint(IGraphics& graphics) override;
  void OnPointerDown(float x, float y, IInputModifiers modifiers) override;
  void OnMenuChoice(const IMenuTree* chosen) override;

 private:
  ITextFormat format;
  IMenuTree menu;
  std::vector<std::string> choices;
};

}  // namespace brevond
