#pragma once

#include <array>
#include <optional>

#include "engine/channels.h"
#include "framework/graphics/control.h"

namespace brevond {

/// The step grid. A click takes a cell from off to half to full and back; a drag does so to every
/// cell that it enters. Every change goes to the engine at once, which owns the pattern.
class IBSequencerControl : public IControl, private IBitmapBase {
 public:
  template <typename T>
  using Grid = PerChannel<std::array<T, kStepCount>>;

  IBSequencerControl(const IBounds& area, const IBitmapRef& cellFrames);

  void Paint(IGraphics& graphics) override;
  void OnBoundsChanged() override;
  void OnPointerDown(float x, float y, IInputModifiers modifiers) override;
  void OnPointerDrag(float x, float y, float dx, float dy, IInputModifiers modifiers) override;

  // A cell outside the grid is ignored.
  void SetStep(int32_t row, int32_t step, double velocity);
  void ClearRow(int32_t row);
  /// Shows what the engine already holds, without telling the engine or the host.
  void ShowStep(int32_t row, int32_t step, double velocity);

  const Grid<double>& Velocities() const { return velocities; }

 private:
  struct Cell {
    int32_t row;
    int32_t step;
    bool operator==(const Cell&) const = default;
  };

  std::optional<Cell> CellAt(float x, float y) const;
  void ToggleCellAt(float x, float y);

  Grid<double> velocities{};
  Grid<IBounds> cellBounds{};
  std::optional<Cell> lastToggled;  ///< in this gesture
};

}  // namespace brevond
