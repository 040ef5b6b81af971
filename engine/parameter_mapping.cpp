// How each parameter reaches the engine. The levels and the sequencer's tempo are missing here
// because every block reads them for itself.
#include "engine/drumcomputer.h"
#include "engine/note_values.h"

namespace brevond {

void Drumcomputer::OnParamChange(int index) {
  // Which time a delay keeps when it refuses one depends on the order of the changes, so that
  // choice cannot wait for the next block.
  if (index == kTempo || index == kDelayTime) RetimeDelays(index);
  changedParams.Mark(index);
}

void Drumcomputer::RetimeDelays(int index) {
  const double value = ParamAt(index).Value();
  for (SimpleDelay* delay : {&delayLeft, &delayRight}) {
    if (index == kTempo) {
      delay->SetTempo(value);
    } else {
      delay->SetDivision(static_cast<int32_t>(value));
    }
  }
}

void Drumcomputer::ApplyChangedParams() {
  changedParams.Drain([this](int index) { ApplyParam(index, ParamAt(index).Value()); });
}

void Drumcomputer::ApplyParam(int index, double value) {
  switch (index) {
    case kSequencerRun: sequencer.running = value != 0.0; break;
    case kSeqMode: seqMode = static_cast<SeqMode>(static_cast<int32_t>(value)); break;
    case kShuffleMaster: sequencer.SetMasterShuffle(value); break;
    case kStepLength:
      sequencer.SetStepLength(WholeNotes(kStepLengthChoices[static_cast<size_t>(value)]));
      break;

    case kBDPitch: bassDrum.SetPitch(value); break;
    case kBDDecay: bassDrum.SetDecay(value); break;
    case kBDClick: bassDrum.SetClick(value); break;
    case kSDPitch: snareDrum.SetPitch(value); break;
    case kSDDecay: snareDrum.SetDecay(value); break;
    case kSDSnappy: snareDrum.SetSnappy(value); break;
    case kLTPitch: lowTom.SetPitch(value); break;
    case kLTDecay: lowTom.SetDecay(value); break;
    case kHTPitch: highTom.SetPitch(value); break;
    case kHTDecay: highTom.SetDecay(value); break;
    case kCHTone: closedHat.SetTone(value); break;
    case kCHDecay: closedHat.SetDecay(value); break;
    case kCHMetalNoise: closedHat.SetMetalNoise(value); break;
    case kOHTone: openHat.SetTone(value); break;
    case kOHDecay: openHat.SetDecay(value); break;
    case kOHMetalNoise: openHat.SetMetalNoise(value); break;
    case kCLTone: handClap.SetTone(value); break;
    case kCLDecay: handClap.SetDecay(value); break;
    case kRSPitch: rimShot.SetPitch(value); break;
    case kRSTone: rimShot.SetTone(value); break;

    // The delays follow "Tempo" even while the sequencer follows the host.
    case kTempo:
    case kDelayTime:
      RetimeDelays(index);  // once more, in case two threads changed it at the same moment
      delayLeft.MoveReadPosition();
      delayRight.MoveReadPosition();
      break;
    case kDelayFeedback:
      delayLeft.SetFeedback(value);
      delayRight.SetFeedback(value);
      break;
    // A higher "Rev Damp" damps less, and saved songs depend on that.
    case kReverbDamp: reverb.setDamping(1.0 - value); break;
    case kReverbSize: reverb.setRoomSize(value); break;

    default: ApplyChannelParam(index, value); break;
  }
}

void Drumcomputer::ApplyChannelParam(int index, double value) {
  const auto among = [index](ParamId first, ParamId last) {
    return index >= first && index <= last;
  };
  if (among(kMuteCh1, kMuteCh8)) {
    sequencer.SetMute(index - kMuteCh1, value != 0.0);
  } else if (among(kSoloCh1, kSoloCh8)) {
    sequencer.SetSolo(index - kSoloCh1, value != 0.0);
  } else if (among(kPanCh1, kPanCh8)) {
    panners[index - kPanCh1].SetPan(value);
  } else if (among(kShuffleCh1, kShuffleCh8)) {
    sequencer.SetShuffle(index - kShuffleCh1, value * 4.0 + 50.0);
  } else if (among(kDelaySend1, kDelaySend8)) {
    delaySends[index - kDelaySend1] = value;
  } else if (among(kReverbSend1, kReverbSend8)) {
    reverbSends[index - kReverbSend1] = value;
  }
}

}  // namespace brevond
