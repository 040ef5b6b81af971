/*
 * Keeps the pattern's velocities on screen as a grid of cells and passes the user's edits on.
 * Presses and drags find a cell through the rectangles that OnBoundsChanged laid out, pick its
 * next velocity and go through SetStep, which shows the cell, sends a message and marks the state
 * dirty. ShowStep changes the display alone.
 */
#include "editor/sequencer_control.h"

#include "engine/editor_messages.h"

namespace brevond {
namespace {

/// Off, half, full, off. A preset can leave any number in a cell, hence the thresholds.
double NextVelocity(double velocity) {
  // 0.3 becomes 0.5, 0.7 becomes 1.0 and 1.0 becomes 0.0.
  if (velocity < 0.4) return 0.5;
  return velocity < 0.9 ? 1.0 : 0.0;
}

}  // namespace

IBSequencerControl::IBSequencerControl(const IBounds& area, const IBitmapRef& cellFrames)
    : IControl(area), IBitmapBase(cellFrames) {
  // The second press of a quick pair must toggle a cell too.
  doubleClickAsPointerDown = true;
}

void IBSequencerControl::OnBoundsChanged() {
  const float width = Bounds().Width() / kStepCount;
  const float height = Bounds().Height() / kChannelCount;
  for (int row = 0; row < kChannelCount; ++row) {
    for (int step = 0; step < kStepCount; ++step) {
      const float left = Bounds().left + static_cast<float>(step) * width;
      const float top = Bounds().top + static_cast<float>(row) * height;
      cellBounds[row][step] = IBounds::At(left, top, width, height);
    }
  }
}

void IBSequencerControl::Paint(IGraphics& graphics) {
  for (int row = 0; row < kChannelCount; ++row) {
    for (int step = 0; step < kStepCount; ++step) {
      PaintFrame(graphics, cellBounds[row][step], velocities[row][step]);
    }
  }
}

void IBSequencerControl::OnPointerDown(float x, float y, IInputModifiers modifiers) {
  if (!modifiers.leftButton) return;
  // Lets a new press toggle the cell that the last one ended on.
  lastToggled.reset();
  ToggleCellAt(x, y);
}

void IBSequencerControl::OnPointerDrag(float x, float y, float /*dx*/, float /*dy*/,
                                       IInputModifiers /*modifiers*/) {
  ToggleCellAt(x, y);
}

std::optional<IBSequencerControl::Cell> IBSequencerControl::CellAt(float x, float y) const {
  for (int row = 0; row < kChannelCount; ++row) {
    for (int step = 0; step < kStepCount; ++step) {
      if (cellBounds[row][step].Contains(x, y)) return Cell{row, step};
    }
  }
  return std::nullopt;
}

void IBSequencerControl::ToggleCellAt(float x, float y) {
  const std::optional<Cell> hit = CellAt(x, y);
  // Without this a drag would toggle a cell again at every small move inside it. Going to another
  // cell and back does toggle it again.
  if (!hit || hit == lastToggled) return;
  lastToggled = hit;
  SetStep(hit->row, hit->step, NextVelocity(velocities[hit->row][hit->step]));
}

void IBSequencerControl::ShowStep(int32_t row, int32_t step, double velocity) {
  if (!IsCell(row, step)) return;
  velocities[row][step] = velocity;
  MarkChanged(false);
}

void IBSequencerControl::SetStep(int32_t row, int32_t step, double velocity) {
  if (!IsCell(row, step)) return;
  ShowStep(row, step, velocity);
  const StepMessage message{row, step, velocity};
  Delegate().SendEditorMessage(kMsgTagStep, Tag(), sizeof message, &message);
  Delegate().MarkStateDirty();
}

void IBSequencerControl::ClearRow(int32_t row) {
  // Step 0 stands in so that the row alone is tested.
  if (!IsCell(row, 0)) return;
  // Going through SetStep sends one message per cell, so the receiver needs no message for a whole
  // row.
  for (int step = 0; step < kStepCount; ++step) SetStep(row, step, 0.0);
  Delegate().MarkStateDirty();
}

}  // namespace brevond
