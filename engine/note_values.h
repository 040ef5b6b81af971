// The note values that the step length and the delay time are chosen from.
#pragma once

#include <array>
#include <string_view>

namespace brevond {

inline constexpr auto kStepLengthChoices = std::to_array<std::string_view>(
    {"1/2", "1/4", "1/4T", "1/8", "1/8T", "1/16", "1/16T", "1/32", "1/32T", "1/64", "1/128"});

inline constexpr auto kDelayDivisionChoices =
    std::to_array<std::string_view>({"1/1", "1/2", "1/4", "1/8", "1/16", "1/32",        //
                                     "1/1T", "1/2T", "1/4T", "1/8T", "1/16T", "1/32T",  //
                                     "1/1D", "1/2D", "1/4D", "1/8D", "1/16D", "1/32D"});

/// The seconds that a whole note lasts at one beat a minute.
inline constexpr double kWholeNoteSeconds = 240.0;

/// The length in whole notes of "1/n", of its triplet "1/nT" or of its dotted form "1/nD".
constexpr double WholeNotes(std::string_view choice) {
  double n = 0.0;
  for (const char c : choice.substr(2)) {
    if (c == 'T') return 2.0 / (3.0 * n);
    if (c == 'D') return 1.5 / n;
    n = 10.0 * n + (c - '0');
  }
  return 1.0 / n;
}

}  // namespace brevond
