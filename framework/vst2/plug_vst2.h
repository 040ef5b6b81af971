#pragma once

#include <vector>

#include "framework/plugin/api_base.h"
#include "framework/plugin/processor.h"
#include "framework/vst2/abi.h"

namespace brevond {

/// Binds an instrument to a VST 2.4 host. It checks all that the host passes and lets no exception
/// out. The instance belongs to the host, whose close request deletes it.
class IPlugVST2 : public IPlugAPIBase, public IPlugProcessor<double> {
 public:
  IPlugVST2(vst2::HostCallback host, const PluginDescription& pluginDescription);

  vst2::Effect* EffectRecord() { return &effect; }

  void BeginParamGesture(int index) override { CallHost(vst2::kBeginEdit, index); }
  void EndParamGesture(int index) override { CallHost(vst2::kEndEdit, index); }
  void RequestEditorSize(int width, int height) override {
    CallHost(vst2::kResizeWindow, width, height);
  }

 private:
  enum class Output { kReplace, kAdd };

  // The functions of the effect record.
  static intptr_t Dispatch(vst2::Effect* record, int32_t request, int32_t index, intptr_t value,
                           void* pointer, float option) noexcept;
  static void SetParameter(vst2::Effect* record, int32_t index, float normalised) noexcept;
  static float GetParameter(vst2::Effect* record, int32_t index) noexcept;
  template <typename Sample, Output kOutput>
  static void Process(vst2::Effect* record, Sample** inputs, Sample** outputs,
                      int32_t frames) noexcept;

  intptr_t Answer(int32_t request, int32_t index, intptr_t value, void* pointer, float option);
  intptr_t AnswerForParam(int32_t request, int32_t index, void* pointer);
  intptr_t Open();
  intptr_t Close();
  intptr_t SetSampleRate(double rate);
  intptr_t SetBlockSize(intptr_t frames);
  intptr_t SwitchOnOff(bool on);
  intptr_t ProcessEvents(const vst2::EventList* events);
  intptr_t SetProgram(intptr_t index);
  intptr_t SetProgramName(const void* name);
  intptr_t GetProgramName(int32_t index, void* buffer) const;
  intptr_t GetChunk(int32_t index, void** data);
  intptr_t SetChunk(int32_t index, const void* data, intptr_t size);
  intptr_t GetEditorRect(vst2::Rect** rect);
  intptr_t ShowEditor(void* parentWindow);
  intptr_t HideEditor();

  void ReportParamToHost(int index, double normalised) override;
  intptr_t CallHost(vst2::HostRequest request, int32_t index, intptr_t value = 0,
                    float option = 0.0F);
  bool HasParam(int32_t index) const { return index >= 0 && index < ParamCount(); }
  bool HasProgram(intptr_t index) const { return index >= 0 && index < Description().presetCount; }

  vst2::HostCallback hostCallback;
  vst2::Effect effect{};
  // The host reads these through the pointers that it is given.
  vst2::Rect editorRect{};
  ChunkBuffer bankChunk;
  ChunkBuffer programChunk;
  // Every block is rendered here in pieces, whatever its length and precision.
  std::vector<double> scratch;
  std::vector<double*> scratchChannels;
};

}  // namespace brevond
