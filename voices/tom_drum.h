#pragma once

#include <cstdint>

#include "voices/envelopes.h"

namespace brevond {

/// One decaying sine that starts sharp and settles on its pitch. [audio thread]
class TomDrum {
 public:
  TomDrum() { SetSampleRate(kDefaultSampleRate); }

  void SetSampleRate(double rate);
  /// The frequency at pitch 0; it takes effect at the next SetPitch.
  void SetBaseFrequency(double hz) { baseFrequency = hz; }
  void SetPitch(double semitones);                                       ///< -12..12
  void SetDecay(double seconds) { amplitudeEnvelope.SetTime(seconds); }  ///< 0.01..0.8

  void Trigger(double newVelocity);
  double ProcessSample();

 private:
  double frequency = 80.0;   ///< Hz
  double pitchDepth = 10.0;  ///< Hz
  DeclickFade fade;
  double phasePerHz = 0.0;  ///< the half cycles that one sample of 1 Hz covers
  double strikeSamples = 0.0;
  uint32_t sampleCounter = 0;
  double phase = 0.0;  ///< half cycles since the trigger
  double velocity = 0.0;
  double baseFrequency = 110.0;
  double lastOutput = 0.0;
  DecayEnvelope amplitudeEnvelope;
  DecayEnvelope pitchEnvelope{0.04};
};

}  // namespace brevond
