// The engine's side of the editor, and the only part of the engine that includes its headers.
#include "editor/file_browser.h"
#include "editor/layout.h"
#include "editor/sequencer_control.h"
#include "engine/drumcomputer.h"

namespace brevond {

// Only stores the two functions, so the constructor can call it before there is any editor. Both
// capture this and are valid only as long as the instance lives.
void Drumcomputer::InstallEditorHooks() {
  makeGraphicsFunction = [this] { return MakeEditorGraphics(*this); };
  layoutFunction = [this](IGraphics& opened) { LayoutEditor(*this, opened); };
}

// Needs the layout to have set presetBrowser and stepGridControl already, as both are used without
// a test for null.
void Drumcomputer::OnEditorOpened() {
  PushAllParamsToEditor();
  presetBrowser->ShowPreset(presetPath.Get());
  IBSequencerControl& grid = *stepGridControl;
  for (int row = 0; row < kChannelCount; ++row) {
    for (int step = 0; step < kStepCount; ++step) {
      grid.SetStep(row, step, sequencer.Velocity(row, step));
    }
  }
}

// OnStateLoaded takes a null grid to mean that no editor is open. A pointer left behind here would
// be followed there.
void Drumcomputer::OnEditorClosed() {
  stepGridControl = nullptr;
  presetBrowser = nullptr;
  valueText = nullptr;
  nameText = nullptr;
}

// The host has just given us this state, so it is sent no notices about it.
void Drumcomputer::OnStateLoaded() {
  IPlugVST2::OnStateLoaded();
  // Nothing is lost by leaving here: OnEditorOpened reads the preset path and the whole pattern
  // afresh.
  if (stepGridControl == nullptr) return;
  presetBrowser->ShowPreset(presetPath.Get());
  for (int row = 0; row < kChannelCount; ++row) {
    for (int step = 0; step < kStepCount; ++step) {
      stepGridControl->ShowStep(row, step, sequencer.Velocity(row, step));
    }
  }
}

// TriggerRow only notes a hit in its sender. The lamps and the step pointer change when this timer
// passes the news on.
void Drumcomputer::OnIdleTimer() {
  for (TriggerSender& sender : triggerSenders) sender.FlushToEditor(*this);
  stepSender.FlushToEditor(*this);
}

bool Drumcomputer::OnEditorMessage(int32_t messageTag, int32_t controlTag, int32_t /*size*/,
                                   const void* data) {
  // The message tag decides what data points to: a StepMessage here, a std::string below.
  if (messageTag == kMsgTagStep && controlTag == kCtrlTagStepGrid && data != nullptr) {
    const auto& [row, step, velocity] = *static_cast<const StepMessage*>(data);
    // A row of 8 or a step of 16 is dropped, since it would lie outside the pattern.
    if (IsCell(row, step)) sequencer.SetVelocity(row, step, velocity);
  } else if (messageTag == kMsgTagPresetPath && controlTag == kCtrlTagPresetBrowser) {
    // A null pointer stores an empty path.
    presetPath.Set(data != nullptr ? *static_cast<const std::string*>(data) : std::string());
  }
  MarkStateDirty();
  return true;
}

}  // namespace brevond
