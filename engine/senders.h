// How the lamps and the running step get from the audio thread to the editor.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/editor_messages.h"
#include "framework/graphics/graphics_delegate.h"
#include "framework/plugin/spsc_ring.h"

namespace brevond {

/// Values on their way to the controls with one tag. When 1024 are waiting, more are dropped.
class IndicatorRing {
 public:
  explicit IndicatorRing(int32_t tag) : controlTag(tag) {}

  /// [audio thread]
  void Push(int32_t value) { ring.TryPush(value); }

  /// [UI thread] One message for each waiting value, oldest first.
  void FlushToEditor(IGEditorDelegate& editor) {
    for (int32_t value = 0; ring.TryPop(value);) {
      editor.SendControlMessage(controlTag, kMsgTagIndicator, sizeof value, &value);
    }
  }

 private:
  int32_t controlTag;
  SpscRing<int32_t> ring{1024};
};

/// Switches a lamp on, and off again a tenth of a second after its last trigger.
class TriggerSender : private IndicatorRing {
 public:
  using IndicatorRing::FlushToEditor;
  using IndicatorRing::IndicatorRing;

  /// [while no block is rendered]
  void SetSampleRate(double rate) { holdSamples = static_cast<int32_t>(rate * kHoldTime); }

  /// [audio thread]
  void Trigger() {
    counter = 0;
    Push(1);
  }

  /// [audio thread] Once a sample.
  void HoldStep() {
    if (counter == kIdle || counter++ < holdSamples) return;
    Push(0);
    counter = kIdle;
  }

 private:
  static constexpr double kHoldTime = 0.1;
  static constexpr int32_t kIdle = std::numeric_limits<int32_t>::max();

  int32_t counter = kIdle;
  int32_t holdSamples = 4410;
};

/// Sends the running step whenever it changes.
class StepPositionSender : private IndicatorRing {
 public:
  using IndicatorRing::FlushToEditor;

  StepPositionSender() : IndicatorRing(kCtrlTagStepPointer) {}

  /// [audio thread]
  void Publish(int32_t step) {
    if (step == lastStepSent) return;
    Push(step);
    lastStepSent = step;
  }

 private:
  int32_t lastStepSent = -1;
};

}  // namespace brevond
