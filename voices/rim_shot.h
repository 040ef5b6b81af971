#pragma once

#include "voices/envelopes.h"
#include "voices/filters.h"

namespace brevond {

/// Two very short sine partials, high-passed, clipped in steps and low-passed. [audio thread]
class RimShot {
 public:
  RimShot() { SetSampleRate(kDefaultSampleRate); }

  void SetSampleRate(double rate);
  void SetTone(double tone);        ///< 0 dull .. 1 bright
  void SetPitch(double semitones);  ///< -12..12 around 500 Hz

  void Trigger(double newVelocity);
  double ProcessSample();

 private:
  void UpdateIncrements();

  double velocity = 0.0;
  double sampleRate = kDefaultSampleRate;
  StateVariableFilter highPass{kSvfHighpass, 300.0, 1.0};
  StateVariableFilter lowPass{kSvfLowpass, 200.0, 5.0 / 12.0};
  double frequency = 500.0;  ///< Hz, of the first partial
  DecayEnvelope envelope1{0.006};
  DecayEnvelope envelope2{0.003};
  double phaseIncrement1 = 0.0;
  double phaseIncrement2 = 0.0;
  double phase1 = 0.0;  ///< half cycles, in (-1, 1]
  double phase2 = 0.0;
};

}  // namespace brevond
