#pragma once

#include <cstdint>

#include "voices/click_player.h"
#include "voices/envelopes.h"
#include "voices/filters.h"

namespace brevond {

/// A sampled click that a decaying sine continues without a step, through a low-pass and two
/// high-passes. The output is not normalised: it peaks near 12. [audio thread]
class BassDrum {
 public:
  BassDrum();

  /// Acts at once, except on the first two filter stages, which follow at the next trigger.
  void SetSampleRate(double rate);

  // These take effect at the next trigger.
  void SetPitch(double semitones) { pitch = semitones; }  ///< -12..12 around 55 Hz
  void SetDecay(double seconds) { decay = seconds; }      ///< 0.01..1
  void SetClick(double value) { click = value; }          ///< 0 dull .. 1 bright
  void SetFineTune(double semitones) { fineTune = semitones; }
  void SetLevel(double value) { level = value; }            ///< 0..1, applied squared
  void SetClickLevel(double value) { clickLevel = value; }  ///< 0..1, applied squared
  void SetDecayMultiplier(int n) { decayMultiplier = n; }   ///< the body lasts 4n + 1 times as long

  // 0 is the only mode of either kind, and it reads neither the note nor the boost.
  void SetTuneMode(int mode) { tuneMode = mode; }
  void SetClickMode(int mode) { clickMode = mode; }
  void SetNote(int number) { note = number; }
  void SetClickBoost(double value) { clickBoost = value; }

  /// The velocity scales the body alone; the click is always the same.
  void Trigger(double newVelocity);
  double ProcessSample();

 private:
  enum class Phase { kClick, kBody };

  double NextClickSample();
  double NextBodySample();
  void TuneBody();

  double click = 0.5;
  double pitch = 0.0;
  double fineTune = 0.0;
  double level = 1.0;
  double decay = 0.5;
  double clickLevel = 1.0;
  int32_t tuneMode = 0;
  int32_t clickMode = 0;
  int32_t note = 0;
  double clickBoost = 0.0;
  double sampleRate = kDefaultSampleRate;
  int32_t decayMultiplier = 0;
  double velocity = 1.0;
  ClickPlayer clickPlayer;

  double bodyFrequency = 0.0;     ///< Hz
  double bodyTimeConstant = 0.0;  ///< seconds
  double rotationCos = 0.0;       ///< what the next sample multiplies the phasor by
  double rotationSin = 0.0;
  double glideCos = 1.0;  ///< what each sample of the glide multiplies the rotation by
  double glideSin = 0.0;
  double glideSamples = 0.0;
  double phasorX = 0.0;
  double phasorY = 0.0;
  int32_t bodyCount = 0;

  FirstOrderFilter<double> toneStage;
  FirstOrderFilter<double> levelStage;
  FirstOrderFilter<double> outputStage;
  DeclickFade fade;
  Phase phase = Phase::kClick;
  double clickAmount = 0.0;
  double lastOutput = 0.0;
};

}  // namespace brevond
