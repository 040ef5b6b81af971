// The road of a sample: clock, voices, channel strips, effects, master.
#include <algorithm>
#include <functional>

#include "engine/drumcomputer.h"
#include "framework/plugin/denormal_guard.h"

namespace brevond {
namespace {

// These bring the two voices to the loudness of the others.
constexpr double kBassDrumTrim = 0.05333;
constexpr double kHandClapTrim = 1.58;

constexpr double kMasterBoost = 2.5;
constexpr double kClipLevel = 0.9999;

}  // namespace

void Drumcomputer::OnAudioReset() {
  ApplyChangedParams();

  const auto setRate = [this](auto&... parts) { (parts.SetSampleRate(sampleRate), ...); };
  setRate(snareDrum, lowTom, highTom, bassDrum, closedHat, openHat, handClap, rimShot);
  for (TriggerSender& sender : triggerSenders) setRate(sender);
  setRate(sequencer);
  midiQueue.SetCapacity(blockSize);
  // The master and return smoothers keep their 44100 Hz speed: saved songs depend on it.
  for (int k = 0; k < kChannelCount; ++k) {
    setRate(panLeftSmoothers[k], panRightSmoothers[k], gainSmoothers[k]);
  }
  setRate(delayLeft, delayRight);
  reverb.clear();
}

/// Visits each of the mixer's smoothers with the value that it heads for.
void Drumcomputer::ForEachSmoother(const Levels& levels, const auto& visit) {
  for (int k = 0; k < kChannelCount; ++k) {
    visit(gainSmoothers[k], levels.channels[k]);
    visit(panLeftSmoothers[k], panners[k].gainLeft);
    visit(panRightSmoothers[k], panners[k].gainRight);
  }
  visit(delayReturnSmoother, levels.delayReturn);
  visit(reverbReturnSmoother, levels.reverbReturn);
  visit(masterSmoother, levels.master);
}

// Flattened, so that the work of all voices can overlap in the processor.
[[gnu::flatten]] void Drumcomputer::RenderBlock(double** /*inputs*/, double** outputs, int frames) {
  const DenormalGuard denormalGuard;
  ApplyChangedParams();

  // While no knob moves, the smoothers stand still and need not be stepped.
  const Levels levels = ReadLevels();
  bool settled = true;
  ForEachSmoother(levels, [&](const ParamSmoother& smoother, double target) {
    settled = settled && smoother.HasSettledAt(target);
  });

  if (seqMode == kSeqModeHostClock) {
    hostClock.Follow(transport, sampleRate, frames);
  } else {
    hostClock.Release();
    sequencer.SetTempo(ParamAt(kTempo).Value());
  }
  const bool onOwnClock = seqMode == kSeqModeInternal && sequencer.running;
  const bool onHostClock = seqMode == kSeqModeHostClock && transport.playing;

  for (int j = 0; j < frames; ++j) {
    for (TriggerSender& sender : triggerSenders) sender.HoldStep();
    if (onOwnClock) sequencer.Tick(0.0, true);
    if (onHostClock) hostClock.Tick(j);
    stepSender.Publish(sequencer.CurrentStep());
    PlayMidiUntil(j);

    if (!settled) ForEachSmoother(levels, std::mem_fn(&ParamSmoother::Next));
    const StereoSample out = Clip(Mix(RenderVoices()));
    outputs[0][j] = out.left;
    outputs[1][j] = out.right;
  }
  midiQueue.AdvanceBlock(frames);
}

Drumcomputer::Levels Drumcomputer::ReadLevels() const {
  Levels levels{.channels = {},
                .delayReturn = ParamAt(kDelayMix).Value(),
                .reverbReturn = ParamAt(kReverbMix).Value(),
                .master = ParamAt(kMasterGain).Value()};
  for (int k = 0; k < kChannelCount; ++k) levels.channels[k] = ParamAt(kBDGain + k).Value();
  return levels;
}

// Every voice runs at every sample, sounding or not: its filters carry into the next hit.
PerChannel<double> Drumcomputer::RenderVoices() {
  PerChannel<double> voices{bassDrum.ProcessSample() * kBassDrumTrim,
                            snareDrum.ProcessSample(),
                            lowTom.ProcessSample(),
                            highTom.ProcessSample(),
                            closedHat.ProcessSample(),
                            openHat.ProcessSample(),
                            handClap.ProcessSample() * kHandClapTrim,
                            rimShot.ProcessSample()};
  for (int k = 0; k < kChannelCount; ++k) voices[k] *= gainSmoothers[k].Value();
  if (seqMode == kSeqModeMidi) {
    for (int k = 0; k < kChannelCount; ++k) voices[k] *= midiVelocity[k];
  }
  return voices;
}

Drumcomputer::StereoSample Drumcomputer::Mix(const PerChannel<double>& voices) {
  StereoSample dry{};
  StereoSample toDelay{};
  double toReverb = 0.0;
  for (int k = 0; k < kChannelCount; ++k) {
    const double left = voices[k] * panLeftSmoothers[k].Value();
    const double right = voices[k] * panRightSmoothers[k].Value();
    dry.left += left;
    dry.right += right;
    toDelay.left += left * delaySends[k];
    toDelay.right += right * delaySends[k];
    toReverb += voices[k] * reverbSends[k];
  }

  const double delayGain = delayReturnSmoother.Value();
  const double echoLeft = delayGain * delayLeft.ProcessSample(toDelay.left);
  const double echoRight = delayGain * delayRight.ProcessSample(toDelay.right);
  const double room = reverbReturnSmoother.Value() * reverb.tick(toReverb, 0.0);
  const double master = masterSmoother.Value() * kMasterBoost;
  return {(dry.left + echoLeft + room) * master, (dry.right + echoRight + room) * master};
}

// Only the positive side is limited: saved songs depend on that sound.
Drumcomputer::StereoSample Drumcomputer::Clip(StereoSample mix) {
  if (mix.left > kClipLevel || mix.right > kClipLevel) triggerSenders[kClipLamp].Trigger();
  return {std::min(mix.left, kClipLevel), std::min(mix.right, kClipLevel)};
}

}  // namespace brevond
