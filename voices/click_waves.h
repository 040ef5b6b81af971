// The bass drum's click, about 6 ms long, at its two strengths. The compiler draws each wave as a
// smooth curve through a few points.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace brevond {

inline constexpr double kClickWaveRate = 96000.0;
inline constexpr size_t kClickWaveLength = 571;

using ClickWave = std::array<double, kClickWaveLength>;

namespace click_curve {

struct Point {
  size_t index;
  double value;
};

constexpr double Width(Point from, Point to) { return static_cast<double>(to.index - from.index); }
constexpr double Chord(Point from, Point to) { return (to.value - from.value) / Width(from, to); }

/// The curve's slope at a point: that of the parabola through the point and its neighbours, but
/// level where the curve turns and never steep enough to overshoot, so that every extreme lies
/// exactly on its point.
constexpr double SlopeAt(std::span<const Point> points, size_t i) {
  if (i == 0) return Chord(points[0], points[1]);
  const double before = Chord(points[i - 1], points[i]);
  if (i + 1 == points.size()) return before;
  const double after = Chord(points[i], points[i + 1]);
  if (before * after <= 0.0) return 0.0;
  const double weight = Width(points[i - 1], points[i]) / Width(points[i - 1], points[i + 1]);
  const double slope = before + (after - before) * weight;
  return slope > 0.0 ? std::min({slope, 3.0 * before, 3.0 * after})
                     : std::max({slope, 3.0 * before, 3.0 * after});
}

/// Draws cubic pieces through the points of each stroke. The wave steps between two strokes.
constexpr ClickWave Draw(std::initializer_list<std::initializer_list<Point>> strokes) {
  ClickWave wave{};
  for (const std::span<const Point> points : strokes) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Point from = points[i];
      const Point to = points[i + 1];
      const double chord = Chord(from, to);
      const double leaving = SlopeAt(points, i) - chord;
      const double arriving = SlopeAt(points, i + 1) - chord;
      for (size_t index = from.index; index < to.index; ++index) {
        const auto x = static_cast<double>(index - from.index);
        const double rest = 1.0 - x / Width(from, to);
        wave[index] = from.value + x * (chord + rest * (rest * leaving - (1.0 - rest) * arriving));
      }
    }
    wave[points.back().index] = points.back().value;
  }
  return wave;
}

}  // namespace click_curve

// clang-format off
/// The click at amount 4: the beater's impact, then the first swing of the skin.
inline constexpr ClickWave kClickWaveLow = click_curve::Draw({
    {{0, 3.6054515838623047}, {1, 3.444296}, {2, 3.326741}, {15, 2.850023},
     {50, 3.172983}, {89, 3.341884}, {95, 3.337490}},
    {{96, 2.581878}, {100, 2.314892}, {150, 0.243189}, {158, 0.005}, {200, -1.079460},
     {250, -2.149300}, {300, -2.826371}, {341, -3.0064640045166016}, {373, -2.895536},
     {400, -2.636459}, {450, -1.811002}, {500, -0.668666}, {550, 0.611301}, {569, 1.114158},
     {570, 1.1410880088806152}}});

/// The click at amount 14.
inline constexpr ClickWave kClickWaveHigh = click_curve::Draw({
    {{0, 12.597806692123413}, {1, 11.572910070419312}, {2, 10.988919734954834},
     {15, 9.393908}, {50, 10.668385}, {89, 11.459778}, {95, 11.477814}},
    {{96, 10.141941}, {100, 9.645648}, {150, 3.886890}, {200, -1.100920}, {250, -5.737456},
     {300, -9.316395}, {341, -11.020731}, {373, -11.432479619979858}, {400, -11.126742},
     {450, -9.064642}, {500, -5.412731}, {550, -0.817776}, {568, 0.923505}, {569, 1.020401},
     {570, 1.1172819137573242}}});
// clang-format on

}  // namespace brevond
