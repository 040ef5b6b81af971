#include "voices/snare_drum.h"

namespace brevond {
namespace {

constexpr double kGlideSeconds = 0.1;
constexpr double kKickHz = 100.0;  // the upward kick in pitch that a hit starts with
constexpr double kClickSeconds = 0.004;
constexpr double kWireGain = 6.0;
constexpr double kWireLevel = 0.4;
constexpr double kClickLevel = 2.0;
constexpr double kDrive = 2.0 / 3.0;  // the mix then stays below 3

}  // namespace

SnareDrum::SnareDrum() {
  toneGlide1.SetTime(kGlideSeconds);
  toneGlide2.SetTime(kGlideSeconds);
  SetSampleRate(kDefaultSampleRate);
}

// The glides keep their 44100 Hz coefficient at every rate: saved songs depend on their speed.
void SnareDrum::SetSampleRate(double rate) {
  phasePerHz = 2.0 / rate;
  clickSamples = rate * kClickSeconds;
  noiseFilter.SetSampleRate(rate);
  clickFilter.SetSampleRate(rate);
  fade.SetSampleRate(rate);
  toneEnvelope.SetSampleRate(rate);
  kickEnvelope.SetSampleRate(rate);
}

void SnareDrum::SetPitch(double semitones) {
  toneTarget1 = SemitonesToRatio(semitones) * baseFrequency;
  toneTarget2 = 2.0 * toneTarget1;
}

void SnareDrum::Trigger(double newVelocity) {
  fade.Capture(lastOutput);
  noise.Seed(0);
  sampleCounter = 0;
  velocity = newVelocity;
  toneEnvelope.Restart();
  kickEnvelope.Restart();
}

double SnareDrum::ProcessSample() {
  const double amplitude = toneEnvelope.Next();
  const double kickHz = kKickHz * kickEnvelope.Next();
  const double lowerHz = toneGlide1.Next(toneTarget1) + kickHz;
  const double upperHz = toneGlide2.Next(toneTarget2) + kickHz;

  // The phase is frequency times age, not a running sum, so a moving frequency also bends it.
  const double age = (sampleCounter + 1.0) * phasePerHz;
  const double lower = DecayingSine(lowerHz * age, amplitude);
  const double upper = DecayingSine(upperHz * age, amplitude * 0.5);
  const double wires = snappy * kWireGain * noiseFilter.Process(noise.Next()) * upper;
  const double click = clickFilter.Process(sampleCounter < clickSamples ? 1.0 : 0.0);
  CountSample(sampleCounter);

  const double mix = lower + upper + kWireLevel * wires + kClickLevel * click;
  lastOutput = fade.Process(SoftClip(mix * kDrive) * velocity);
  return lastOutput;
}

}  // namespace brevond
