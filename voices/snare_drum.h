#pragma once

#include <cstdint>

#include "voices/envelopes.h"
#include "voices/filters.h"
#include "voices/noise_generator.h"
#include "voices/param_smoother.h"

namespace brevond {

/// Two sines an octave apart, noise that the upper one modulates and a click, softly clipped.
/// [audio thread]
class SnareDrum {
 public:
  SnareDrum();

  void SetSampleRate(double rate);
  void SetPitch(double semitones);                                  ///< -12..12; the tones glide
  void SetDecay(double seconds) { toneEnvelope.SetTime(seconds); }  ///< 0.01..0.4
  void SetSnappy(double level) { snappy = level; }                  ///< 0..1

  void Trigger(double newVelocity);
  double ProcessSample();

 private:
  ParamSmoother toneGlide1;
  ParamSmoother toneGlide2;
  double baseFrequency = 110.0;
  double snappy = 0.5;
  double lastOutput = 0.0;
  DeclickFade fade;
  double toneTarget1 = 100.0;  ///< Hz
  double toneTarget2 = 100.0;
  double phasePerHz = 0.0;  ///< the half cycles that one sample of 1 Hz covers
  double clickSamples = 0.0;
  NoiseGenerator noise;
  StateVariableFilter noiseFilter{kSvfBandpass, 4000.0, 0.5};
  StateVariableFilter clickFilter{kSvfBandpass, 200.0, 0.5};
  uint32_t sampleCounter = 65000;  ///< well past the click: silent until the first trigger
  double velocity = 1.0;
  DecayEnvelope toneEnvelope;
  DecayEnvelope kickEnvelope{0.025};
};

}  // namespace brevond
