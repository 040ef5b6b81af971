/*
 * Carries parameter and state changes between host, plug-in and editor. What the host sets may
 * arrive on another thread, so it is only marked here, and the idle timer shows it to the editor
 * on the UI thread. What the editor sets goes straight to host and plug-in, unmarked.
 */
#include "framework/plugin/api_base.h"

namespace brevond {
namespace {

constexpr std::chrono::milliseconds kIdleInterval{20};

}  // namespace

IPlugAPIBase::IPlugAPIBase(const PluginDescription& pluginDescription)
    : IPluginBase(pluginDescription), paramsForEditor(pluginDescription.paramCount) {
  AdoptUiThread();
}

void IPlugAPIBase::AdoptUiThread() {
  // uiThread starts at 0, which no thread has, so the constructor's call gets past this test and
  // starts the timer.
  if (uiThread == platform::CurrentThread()) return;
  idleTimer = platform::StartTimer(kIdleInterval, [this] { PumpEditorQueues(); });
  uiThread = platform::CurrentThread();
}

void IPlugAPIBase::SetParamFromHost(int index, double plain) {
  if (!ParamAt(index).SetPlain(plain)) return;
  OnParamChange(index);
  OnParamChangeForEditor(index);
}

void IPlugAPIBase::SetParamFromEditor(int index, double normalised) {
  IParam& param = ParamAt(index);
  if (!param.SetFromUnit(normalised)) return;
  // Reads the value back, since rounding or clamping may have moved it.
  ReportParamToHost(index, param.UnitValue());
  OnParamChange(index);
}

void IPlugAPIBase::MarkStateDirty() {
  for (int index = 0; index < ParamCount(); ++index) {
    ReportParamToHost(index, ParamAt(index).UnitValue());
  }
}

void IPlugAPIBase::AnnounceStateLoaded() {
  if (uiThread == platform::CurrentThread()) {
    OnStateLoaded();
  } else {
    stateForEditor = true;
  }
}

void IPlugAPIBase::PumpEditorQueues() {
  // The flag is cleared before the work, so a state announced meanwhile waits for the next tick.
  if (stateForEditor.exchange(false)) OnStateLoaded();
  paramsForEditor.Drain([this](int index) { UpdateParamInEditor(index); });
  OnIdleTimer();
}

}  // namespace brevond
