// Numbers as text, the same whatever locale the host has set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brevond {

/// The number with exactly that many decimals. Zero has no sign.
std::string FormatNumber(double value, int decimals);

/// The number that the text starts with, after any blanks.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace brevond
