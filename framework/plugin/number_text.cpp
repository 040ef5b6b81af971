#include "framework/plugin/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace brevond {

std::string FormatNumber(double value, int decimals) {
  if (decimals == 0) value = std::round(value);  // halves away from zero, not to even
  if (value == 0.0) value = 0.0;
  std::array<char, 64> text{};
  std::to_chars(text.data(), &text.back(), value, std::chars_format::fixed, decimals);
  return text.data();
}

std::optional<double> ParseNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  if (text.starts_with('+')) text.remove_prefix(1);

  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::invalid_argument) return std::nullopt;
  // "inf" and "nan" are numbers only by themselves, not as the start of "info" or "nanny".
  if (!std::isfinite(value) && end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    const std::string_view number(text.data(), end);
    const bool tiny = number.find('-', 1) != std::string_view::npos;
    value = tiny ? 0.0 : std::numeric_limits<double>::max();
    if (number.starts_with('-')) value = -value;
  }
  return value;
}

}  // namespace brevond
