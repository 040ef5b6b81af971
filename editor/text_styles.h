/*
 * Constant text formats that share one font, so a change to kPanelFont reaches each of them.
 * Fields left out keep the defaults of ITextFormat.
 */
#pragma once

#include "framework/graphics/graphics_types.h"

namespace brevond {

inline constexpr std::string_view kPanelFont = "Roboto-Regular";

inline constexpr ITextFormat kCaptionStyle{.font = kPanelFont,
                                           .size = 16.0F,
                                           .colour = kWhite,
                                           .entryBackground = kGrey,
                                           .horizontal = ETextHPos::kRight};
inline constexpr ITextFormat kMenuStyle{.font = kPanelFont, .size = 14.0F, .colour = kBlack};
inline constexpr ITextFormat kReadoutStyle{
    .font = kPanelFont, .size = 16.0F, .colour = kWhite, .horizontal = ETextHPos::kLeft};
// Differs from kReadoutStyle only in leaving the horizontal position at its default.
inline constexpr ITextFormat kPresetNameStyle{.font = kPanelFont, .size = 16.0F, .colour = kWhite};

}  // namespace brevond
