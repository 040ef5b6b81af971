#pragma once

#include <atomic>
#include <memory>

#include "framework/platform.h"
#include "framework/plugin/change_set.h"
#include "framework/plugin/plugin_base.h"

namespace brevond {

/// The traffic between host, plug-in and editor that does not depend on the plug-in format.
/// [UI thread] unless marked.
class IPlugAPIBase : public IPluginBase {
 public:
  explicit IPlugAPIBase(const PluginDescription& pluginDescription);

  void SetParamFromEditor(int index, double normalised) override;
  /// Reports every parameter: a host has no other way of learning that it has something to save.
  void MarkStateDirty() override;

  /// Brings the editor up to date with the other threads. The idle timer calls it every 20 ms.
  void PumpEditorQueues();

 protected:
  virtual void ReportParamToHost(int index, double normalised) = 0;
  virtual void OnIdleTimer() = 0;
  /// The editor's turn to show a state that the host has restored.
  virtual void OnStateLoaded() { PushAllParamsToEditor(); }

  void OnParamChangeForEditor(int index) override { paramsForEditor.Mark(index); }

  /// [any thread]
  void SetParamFromHost(int index, double plain);
  /// [any thread] Runs OnStateLoaded: at once on the UI thread, else from the idle timer.
  void AnnounceStateLoaded();

  /// Makes the calling thread the UI thread, and runs the idle timer on it.
  void AdoptUiThread();
  void StopIdleTimer() { idleTimer.reset(); }

 private:
  ChangeSet paramsForEditor;
  std::atomic<bool> stateForEditor = false;
  std::atomic<uint64_t> uiThread = 0;
  std::unique_ptr<platform::Timer> idleTimer;
};

}  // namespace brevond
