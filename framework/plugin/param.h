#pragma once

#include <atomic>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brevond {

enum class ParamKind { kUnset, kBool, kInt, kEnum, kDouble };
enum class ParamUnit { kSeconds = 1, kCustom = 21 };
enum ParamFlags { ParamFlagNone = 0, ParamFlagNoAutomation = 1, ParamFlagStepped = 2 };

/// One setting that the host can see and automate. It holds a plain value, in its own units; hosts
/// and controls exchange normalised values, 0..1, which its shape maps to plain ones.
///
/// It is defined once, before any other thread knows it. Everything else is for [any thread].
class IParam {
 public:
  /// plain = minimum + normalised ^ exponent * (maximum - minimum)
  struct ShapePowCurve {
    double exponent;
  };
  static constexpr ShapePowCurve ShapeLinear{1.0};

  struct Definition {
    std::string name;
    double defaultValue = 0.0;
    double minimum = 0.0;
    double maximum = 1.0;
    double step = 0.01;  ///< rounds the value only if stepped; always sets the decimals shown
    std::string_view label = {};
    int flags = ParamFlagNone;
    std::string_view group = {};
    ShapePowCurve shape = ShapeLinear;
    ParamUnit unit = ParamUnit::kCustom;
  };

  // Labels, groups and value texts are not copied: pass constants.
  void DefineDouble(Definition newDefinition);
  void DefineInt(std::string name, int defaultValue, int minimum, int maximum,
                 std::string_view label = {}, std::string_view group = {});
  void DefineEnum(std::string name, int defaultValue, std::span<const std::string_view> texts,
                  std::string_view label = {}, std::string_view group = {});
  void DefineBool(std::string name, bool defaultValue, std::string_view group,
                  std::string_view offText, std::string_view onText);

  ParamKind Kind() const { return kind; }
  const Definition& Info() const { return definition; }
  const std::string& Name() const { return definition.name; }
  bool IsStepped() const { return (definition.flags & ParamFlagStepped) != 0; }

  double Value() const { return value.load(std::memory_order_relaxed); }
  double UnitValue() const { return ToUnit(Value()); }

  /// Stores the value, rounded to the step and clamped. Not a number is ignored: false.
  bool SetPlain(double plain);
  bool SetFromUnit(double normalised) { return SetPlain(FromUnit(normalised)); }

  double ToUnit(double plain) const;
  double FromUnit(double normalised) const;

  /// The value's own text if it has one, else the number. Neither depends on the locale.
  std::string FormatValue(double plain) const;
  /// The unit to show after the current value: none after a value text.
  std::string_view DisplayLabel() const;
  /// The plain value that a text stands for; 0 if it stands for none.
  double ParseText(std::string_view text) const;

 private:
  void SetValueText(double plain, std::string_view text) { valueTexts.emplace_back(plain, text); }
  std::string_view TextOf(double plain) const;
  double Constrain(double plain) const;

  ParamKind kind = ParamKind::kUnset;
  Definition definition;
  int displayPrecision = 0;
  std::vector<std::pair<double, std::string_view>> valueTexts;
  std::atomic<double> value = 0.0;
};

}  // namespace brevond
