// The 89 parameters. Their numbers, names and ranges are stored in songs and presets.
#pragma once

#include <cstdint>

namespace brevond {

class IPluginBase;

// clang-format off
enum ParamId : int {
  kMasterGain, kSequencerRun,
  kMuteCh1, kMuteCh2, kMuteCh3, kMuteCh4, kMuteCh5, kMuteCh6, kMuteCh7, kMuteCh8,
  kSoloCh1, kSoloCh2, kSoloCh3, kSoloCh4, kSoloCh5, kSoloCh6, kSoloCh7, kSoloCh8,
  kPanCh1, kPanCh2, kPanCh3, kPanCh4, kPanCh5, kPanCh6, kPanCh7, kPanCh8,
  kBDGain, kSDGain, kLTGain, kHTGain, kCHGain, kOHGain, kCLGain, kRSGain,
  kBDPitch, kBDDecay, kBDClick,
  kSDPitch, kSDDecay, kSDSnappy,
  kLTDecay, kLTPitch, kHTDecay, kHTPitch,
  kCHDecay, kOHDecay, kCHMetalNoise, kOHMetalNoise,
  kCLDecay, kCLTone, kRSTone,
  kStepLength, kTempo, kSeqMode,
  kShuffleCh1, kShuffleCh2, kShuffleCh3, kShuffleCh4,
  kShuffleCh5, kShuffleCh6, kShuffleCh7, kShuffleCh8, kShuffleMaster,
  kCHTone, kOHTone,
  kDelayTimeContinuous, kDelayFeedback, kDelayMix,
  kDelaySend1, kDelaySend2, kDelaySend3, kDelaySend4,
  kDelaySend5, kDelaySend6, kDelaySend7, kDelaySend8,
  kReverbSend1, kReverbSend2, kReverbSend3, kReverbSend4,
  kReverbSend5, kReverbSend6, kReverbSend7, kReverbSend8,
  kReverbDamp, kReverbMix, kReverbSize,
  kRSPitch, kDelayTime,
  kParamCount
};
// clang-format on
static_assert(kParamCount == 89);

/// What plays the drums: the pattern at "Tempo", the pattern on the host's clock, or MIDI notes.
enum SeqMode : int32_t { kSeqModeInternal, kSeqModeHostClock, kSeqModeMidi };

/// Defines every parameter and gives it its default.
void DefineParameters(IPluginBase& plugin);

}  // namespace brevond
