/*
 * Defines a parameter and converts its value between plain units, the normalised range and text.
 * The int, enum and bool definitions each build on the one before, down to DefineDouble, which
 * fixes the range and stores the default. Later values pass through Constrain before they are
 * stored, so the stored value keeps to the range and, if stepped, to the step.
 */
#include "framework/plugin/param.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/plugin/number_text.h"

namespace brevond {
namespace {

int DecimalsOf(double step) {
  constexpr int kMostDecimals = 6;
  int decimals = 0;
  // Counts the shifts that make the step whole: 0.25 becomes 2.5, then 25, so two decimals. The
  // limit ends the loop for a step such as a third, which has no finite decimal form.
  for (; step != std::floor(step) && decimals < kMostDecimals; ++decimals) step *= 10.0;
  return decimals;
}

/// pow, without its cost for the linear shape.
double Raise(double x, double exponent) { return exponent == 1.0 ? x : std::pow(x, exponent); }

}  // namespace

void IParam::DefineDouble(Definition newDefinition) {
  kind = ParamKind::kDouble;
  definition = std::move(newDefinition);
  // Keeps the range at least one step wide, because ToUnit divides by it. An enum with a single
  // text asks for 0..0 and gets 0..1.
  definition.maximum = std::max(definition.maximum, definition.minimum + definition.step);
  displayPrecision = DecimalsOf(definition.step);
  SetPlain(definition.defaultValue);
}

void IParam::DefineInt(std::string name, int defaultValue, int minimum, int maximum,
                       std::string_view label, std::string_view group) {
  DefineDouble({.name = std::move(name),
                .defaultValue = static_cast<double>(defaultValue),
                .minimum = static_cast<double>(minimum),
                .maximum = static_cast<double>(maximum),
                .step = 1.0,
                .label = label,
                .flags = ParamFlagStepped,
                .group = group});
  // Set after the call, since DefineDouble has just set its own kind; DefineEnum and DefineBool do
  // the same.
  kind = ParamKind::kInt;
}

void IParam::DefineEnum(std::string name, int defaultValue, std::span<const std::string_view> texts,
                        std::string_view label, std::string_view group) {
  DefineInt(std::move(name), defaultValue, 0, static_cast<int>(texts.size()) - 1, label, group);
  kind = ParamKind::kEnum;
  for (size_t i = 0; i < texts.size(); ++i) SetValueText(static_cast<double>(i), texts[i]);
}

void IParam::DefineBool(std::string name, bool defaultValue, std::string_view group,
                        std::string_view offText, std::string_view onText) {
  DefineEnum(std::move(name), defaultValue ? 1 : 0, std::array{offText, onText}, {}, group);
  kind = ParamKind::kBool;
}

double IParam::Constrain(double plain) const {
  // Steps count from zero, not from the minimum. Rounding comes before the clamp because it can
  // leave the range: with step 3 and maximum 10, a plain 11 rounds to 12 and is clamped to 10.
  if (IsStepped()) plain = definition.step * std::round(plain / definition.step);
  return std::clamp(plain, definition.minimum, definition.maximum);
}

bool IParam::SetPlain(double plain) {
  if (std::isnan(plain)) return false;
  // Relaxed order protects the value alone; a thread that must see it after a signal relies on the
  // ordering of that signal, such as ChangeSet::Mark.
  value.store(Constrain(plain), std::memory_order_relaxed);
  return true;
}

double IParam::ToUnit(double plain) const {
  const double range = definition.maximum - definition.minimum;
  return Raise((Constrain(plain) - definition.minimum) / range, 1.0 / definition.shape.exponent);
}

double IParam::FromUnit(double normalised) const {
  const double range = definition.maximum - definition.minimum;
  // With exponent 2 and a range of 0..100, 0.5 becomes a share of 0.25 and a plain 25; ToUnit
  // takes the root and returns 0.5.
  const double share = Raise(std::clamp(normalised, 0.0, 1.0), definition.shape.exponent);
  return Constrain(definition.minimum + share * range);
}

std::string_view IParam::TextOf(double plain) const {
  for (const auto& [textValue, text] : valueTexts) {
    // Exact comparison works for choices: their texts belong to whole numbers, and a step of 1
    // rounds values to the same ones.
    if (textValue == plain) return text;
  }
  return {};
}

std::string IParam::FormatValue(double plain) const {
  const std::string_view text = TextOf(plain);
  return text.empty() ? FormatNumber(plain, displayPrecision) : std::string(text);
}

std::string_view IParam::DisplayLabel() const {
  return TextOf(std::trunc(Value())).empty() ? definition.label : std::string_view();
}

double IParam::ParseText(std::string_view text) const {
  for (const auto& [textValue, valueText] : valueTexts) {
    if (valueText == text) return textValue;
  }
  // A choice does not read digits, so an unknown text gives 0. For other kinds the fallback is
  // still constrained: a range that starts at 20 gives 20.
  const bool isChoice = kind == ParamKind::kBool || kind == ParamKind::kEnum;
  return Constrain(isChoice ? 0.0 : ParseNumber(text).value_or(0.0));
}

}  // namespace brevond
