#include "engine/step_sequencer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/note_values.h"

namespace brevond {
namespace {

constexpr double kNoQuiet = -std::numeric_limits<double>::infinity();

/// A step fires once the position is this many samples past its start.
constexpr double kFiringDelay = 1.0;

/// A position that falls short of a pair's start by less than this is on it, but for rounding.
constexpr double kRoundingSamples = 1e-6;

void Fire(const SequencerTrack& track, int stepIndex) {
  const SequencerStep& step = track.steps[stepIndex];
  if (track.audible && step.trigger) step.trigger(step.velocity.load(std::memory_order_relaxed));
}

}  // namespace

void StepSequencer::BindRow(int row, const std::function<void(double)>& trigger) {
  for (SequencerStep& step : tracks[row].steps) step.trigger = trigger;
}

void StepSequencer::SetSampleRate(double rate) {
  sampleRate = rate;
  UpdateTiming();
}

void StepSequencer::SetTempo(double beatsPerMinute) {
  if (beatsPerMinute == tempo) return;
  tempo = beatsPerMinute;
  UpdateTiming();
}

void StepSequencer::SetStepLength(double wholeNotes) {
  stepLength = wholeNotes;
  UpdateTiming();
}

void StepSequencer::SetShuffle(int track, double percent) {
  tracks[track].shufflePercent = percent;
  UpdateTiming();
}

void StepSequencer::SetMasterShuffle(double amount) {
  masterShuffle = amount;
  UpdateTiming();
}

void StepSequencer::UpdateTiming() {
  samplesPerStep = sampleRate * kWholeNoteSeconds * stepLength / tempo;
  quietUntil = kNoQuiet;
}

void StepSequencer::SetMute(int track, bool mute) {
  tracks[track].mute = mute;
  tracks[track].audible = IsAudible(mute, tracks[track].solo);
}

void StepSequencer::SetSolo(int track, bool solo) {
  tracks[track].solo = solo;
  for (SequencerTrack& each : tracks) each.audible = IsAudible(each.mute, each.solo);
}

bool StepSequencer::IsAudible(bool mute, bool solo) const {
  return solo || (!mute && std::ranges::none_of(tracks, &SequencerTrack::solo));
}

double StepSequencer::OddStepThreshold(const SequencerTrack& track) const {
  const double percent = (track.shufflePercent - 50.0) * masterShuffle + 50.0;
  return percent * (2.0 * samplesPerStep) / 100.0 + kFiringDelay;
}

double StepSequencer::PairAt(double x) const {
  const double pairSamples = 2.0 * samplesPerStep;
  const double pair = std::floor(x / pairSamples);
  // The quotient can round to just below a whole number. The phase would then go from a full pair
  // straight to 1 without ever being below it, and the even step would be lost.
  return x >= (pair + 1.0) * pairSamples - kRoundingSamples ? pair + 1.0 : pair;
}

void StepSequencer::SkipTo(double x) {
  quietUntil = kNoQuiet;
  previousPhase = x < 0.0 ? x : x - PairAt(x) * (2.0 * samplesPerStep);
  // The next tick's step, or the one that starts within a sample of it.
  const double step = std::floor((x + 2.0) / samplesPerStep);
  if (step >= 0.0 && std::isfinite(step))
    currentStep = static_cast<int>(std::fmod(step, kStepCount));
}

// It is rarely needed, and inlined for both clocks it slows the loop over the samples by a tenth.
[[gnu::noinline]] void StepSequencer::MoveTo(double x) {
  quietUntil = kNoQuiet;
  if (x < 0.0) {  // a host's pre-roll
    previousPhase = x;
    return;
  }

  const double pairSamples = 2.0 * samplesPerStep;
  const double pair = PairAt(x);
  pairStart = pair * pairSamples;
  const double phase = x - pairStart;
  if (!std::isfinite(phase)) return;  // only an absurd tempo of the host's gets here

  quietUntil = pairSamples - 1.0;
  const auto crosses = [&](double threshold) {
    if (phase < threshold) quietUntil = std::min(quietUntil, threshold);
    return phase >= threshold && previousPhase < threshold;
  };

  const int evenStep = 2 * static_cast<int>(std::fmod(pair, kStepCount / 2.0));
  const bool evenStepDue = crosses(kFiringDelay);
  for (const SequencerTrack& track : tracks) {
    const bool oddStepDue = crosses(OddStepThreshold(track));
    if (evenStepDue || oddStepDue) Fire(track, evenStepDue ? evenStep : evenStep + 1);
  }
  if (evenStepDue) currentStep = evenStep;
  if (crosses(samplesPerStep + kFiringDelay)) currentStep = evenStep + 1;
  previousPhase = phase;
}

}  // namespace brevond
