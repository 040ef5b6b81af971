// All that passes between engine and editor besides parameter values.
#pragma once

#include <cstdint>

namespace brevond {

enum MessageTag : int32_t {
  kMsgTagIndicator = 0,   ///< to a control: an int32, 1 or 0 for a lamp, or the running step
  kMsgTagStep = 3,        ///< to the engine: a StepMessage
  kMsgTagPresetPath = 5,  ///< to the engine: a std::string, in UTF-8
};

enum ControlTag : int32_t {
  kCtrlTagStepGrid = 0,
  kCtrlTagMasterGain = 1,
  kCtrlTagChannelLamp = 21,  ///< plus the channel
  kCtrlTagClipLamp = 29,
  kCtrlTagStepPointer = 30,
  kCtrlTagPresetBrowser = 31,
  kCtrlTagTempoCaption = 32,
  kCtrlTagShuffleSlider = 34,  ///< plus the channel
};

struct StepMessage {
  int32_t row;
  int32_t step;
  double velocity;
};
static_assert(sizeof(StepMessage) == 16);

}  // namespace brevond
