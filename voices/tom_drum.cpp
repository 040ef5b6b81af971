/*
 * Plays one sine whose phase is a running sum of its momentary frequency, so a change of pitch
 * bends the wave without a jump.
 */
#include "voices/tom_drum.h"

namespace brevond {
namespace {

constexpr double kStrikeSeconds = 0.002;  // the stick's impact: a brief jump in pitch
constexpr double kStrikeHz = 150.0;

}  // namespace

void TomDrum::SetSampleRate(double rate) {
  phasePerHz = 2.0 / rate;
  strikeSamples = rate * kStrikeSeconds;
  amplitudeEnvelope.SetSampleRate(rate);
  pitchEnvelope.SetSampleRate(rate);
  fade.SetSampleRate(rate);
}

void TomDrum::SetPitch(double semitones) {
  frequency = SemitonesToRatio(semitones) * baseFrequency;
}

void TomDrum::Trigger(double newVelocity) {
  // The fade gets the last output because the phase reset below would otherwise cut the old wave
  // off mid-swing.
  fade.Capture(lastOutput);
  sampleCounter = 0;
  phase = 0.0;
  velocity = newVelocity;
  amplitudeEnvelope.Restart();
  pitchEnvelope.Restart();
}

double TomDrum::ProcessSample() {
  const double amplitude = amplitudeEnvelope.Next();
  const double bendHz = pitchEnvelope.Next() * pitchDepth;
  // The strike replaces the bend instead of adding to it: at 44100 Hz the limit is 88.2, so
  // samples 0 to 88 get 150 Hz. The pitch envelope runs on meanwhile.
  phase += (frequency + (sampleCounter < strikeSamples ? kStrikeHz : bendHz)) * phasePerHz;
  CountSample(sampleCounter);

  lastOutput = fade.Process(DecayingSine(phase, amplitude) * velocity);
  return lastOutput;
}

}  // namespace brevond
