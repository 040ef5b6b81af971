// The plain records of the editor. Lengths are editor pixels at scale 1; y runs downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

namespace brevond {

struct IBounds {
  float left = 0.0F;
  float top = 0.0F;
  float right = 0.0F;
  float bottom = 0.0F;

  static constexpr IBounds At(float x, float y, float width, float height) {
    return {x, y, x + width, y + height};
  }

  constexpr float Width() const { return right - left; }
  constexpr float Height() const { return bottom - top; }
  constexpr float CentreX() const { return (left + right) / 2.0F; }
  constexpr float CentreY() const { return (top + bottom) / 2.0F; }

  /// The left and top edges are inside, the right and bottom edges are not.
  constexpr bool Contains(float x, float y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }

  bool operator==(const IBounds&) const = default;
};

/// Each 0..255.
struct IArgb {
  int alpha;
  int red;
  int green;
  int blue;
};

inline constexpr IArgb kWhite{255, 255, 255, 255};
inline constexpr IArgb kBlack{255, 0, 0, 0};
inline constexpr IArgb kGrey{255, 139, 139, 139};

enum class ETextHPos { kLeft, kCentre, kRight };
enum class ETextVPos { kTop, kMiddle, kBottom };

struct ITextFormat {
  std::string_view font;  ///< the id that it was registered under
  float size = 14.0F;     ///< from ascender to descender
  IArgb colour = kBlack;
  IArgb entryBackground = kWhite;
  IArgb entryColour = kBlack;
  ETextHPos horizontal = ETextHPos::kCentre;
  ETextVPos vertical = ETextVPos::kMiddle;
};

/// An image of the graphics' cache: frames of equal size, stacked from top to bottom.
struct IBitmapRef {
  int image = -1;  ///< -1 if it could not be loaded, in which case it draws nothing
  int width = 0;   ///< of the whole image
  int height = 0;
  int frameCount = 1;

  int FrameHeight() const { return height / frameCount; }
  IBounds FrameAt(float x, float y) const {
    return IBounds::At(x, y, static_cast<float>(width), static_cast<float>(FrameHeight()));
  }
};

struct IInputModifiers {
  bool leftButton = false;
  bool rightButton = false;
  bool fine = false;  ///< Shift or Ctrl
};

/// Which of `count` things, spread evenly over 0..1, is nearest to a value. Any number gives one.
inline int NearestIndex(double value, int count) {
  if (count <= 1 || !(value > 0.0)) return 0;
  return static_cast<int>(std::lround((count - 1) * std::min(value, 1.0)));
}

}  // namespace brevond
