#pragma once

#include <stk/FreeVerb.h>

#include "engine/channel_panner.h"
#include "engine/channels.h"
#include "engine/host_clock.h"
#include "engine/parameters.h"
#include "engine/senders.h"
#include "engine/simple_delay.h"
#include "engine/step_sequencer.h"
#include "framework/plugin/shared_text.h"
#include "framework/vst2/plug_vst2.h"
#include "voices/bass_drum.h"
#include "voices/hand_clap.h"
#include "voices/hi_hat.h"
#include "voices/param_smoother.h"
#include "voices/rim_shot.h"
#include "voices/snare_drum.h"
#include "voices/tom_drum.h"

namespace brevond {

class FileBrowser;
class IBSequencerControl;
class ITextControl;

/// The plug-in: eight voices, the sequencer that plays them and the mixer that they go through.
///
/// All that makes sound belongs to the audio thread. Other threads reach it only through the
/// parameters' values, which it picks up at the start of a block, and through the grid's cells.
class Drumcomputer final : public IPlugVST2 {
 public:
  explicit Drumcomputer(vst2::HostCallback host);

  // [UI thread] Controls of the open editor, set by its layout; null while none is open.
  IBSequencerControl* stepGridControl = nullptr;
  FileBrowser* presetBrowser = nullptr;
  ITextControl* valueText = nullptr;
  ITextControl* nameText = nullptr;

 private:
  using RowTrigger = void (Drumcomputer::*)(double velocity);

  /// The parameters that the mixer's smoothers head for.
  struct Levels {
    PerChannel<double> channels;
    double delayReturn;
    double reverbReturn;
    double master;
  };

  struct StereoSample {
    double left;
    double right;
  };

  static constexpr int kClipLamp = kChannelCount;
  static const PerChannel<RowTrigger> kRowTriggers;

  // drumcomputer.cpp
  void ApplyFixedSettings();
  void TriggerRow(Channel channel, auto& voice, double velocity);
  void TriggerBD(double velocity);
  void TriggerSD(double velocity);
  void TriggerLT(double velocity);
  void TriggerHT(double velocity);
  void TriggerCH(double velocity);
  void TriggerOH(double velocity);
  void TriggerCL(double velocity);
  void TriggerRS(double velocity);

  // parameter_mapping.cpp
  void OnParamChange(int index) override;
  void ApplyChangedParams();
  void ApplyParam(int index, double value);
  void ApplyChannelParam(int index, double value);
  void RetimeDelays(int index);

  // rendering.cpp
  void OnAudioReset() override;
  void RenderBlock(double** inputs, double** outputs, int frames) override;
  Levels ReadLevels() const;
  void ForEachSmoother(const Levels& levels, const auto& visit);
  PerChannel<double> RenderVoices();
  StereoSample Mix(const PerChannel<double>& voices);
  StereoSample Clip(StereoSample mix);

  // midi_input.cpp
  void OnMidiInput(const MidiMessage& message) override;
  void PlayMidiUntil(int sampleIndex);

  // state_chunk.cpp
  bool SaveStateChunk(ChunkBuffer& chunk) const override;
  int32_t LoadStateChunk(const ChunkBuffer& chunk, int32_t position) override;
  int32_t SkipStateChunk(const ChunkBuffer& chunk, int32_t position) const override;

  // editor_bridge.cpp
  void InstallEditorHooks();
  void OnEditorOpened() override;
  void OnEditorClosed() override;
  void OnStateLoaded() override;
  void OnIdleTimer() override;
  bool OnEditorMessage(int32_t messageTag, int32_t controlTag, int32_t size,
                       const void* data) override;

  SharedText presetPath{"Default"};  ///< UTF-8
  ChangeSet changedParams{kParamCount};

  TimedMidiQueue midiQueue{512};
  PerChannel<double> midiVelocity{};  ///< of the last note, 0..1
  std::array<TriggerSender, kChannelCount + 1> triggerSenders;
  StepPositionSender stepSender;

  PerChannel<ParamSmoother> gainSmoothers;
  ParamSmoother masterSmoother;
  ParamSmoother delayReturnSmoother;
  ParamSmoother reverbReturnSmoother;
  PerChannel<ChannelPanner> panners;
  PerChannel<ParamSmoother> panLeftSmoothers;
  PerChannel<ParamSmoother> panRightSmoothers;
  PerChannel<double> delaySends{};
  PerChannel<double> reverbSends{};

  StepSequencer sequencer;
  HostClock hostClock{sequencer};
  SimpleDelay delayLeft;
  SimpleDelay delayRight;
  /// STK's global rate is never set, so the reverb has its 44100 Hz lengths in every instance.
  stk::FreeVerb reverb;

  TomDrum lowTom;
  TomDrum highTom;
  BassDrum bassDrum;
  HiHat closedHat;
  HiHat openHat;
  HandClap handClap;
  SnareDrum snareDrum;
  RimShot rimShot;
  SeqMode seqMode = kSeqModeInternal;
};

}  // namespace brevond
