#include "voices/rim_shot.h"

#include <algorithm>
#include <cmath>

namespace brevond {
namespace {

constexpr double kBaseHz = 500.0;
constexpr double kPartialRatio = 2.2;
constexpr double kLevel1 = 11.0 * 0.0435;
constexpr double kLevel2 = 4.0 * 0.3125;
constexpr double kDullestHz = 400.0;
constexpr double kToneRangeHz = 8000.0;

/// In half cycles a sample. Whole cycles are dropped, so that one wrap a sample is enough even at
/// a rate below the partial's frequency.
double PhaseIncrement(double hz, double rate) { return std::fmod(2.0 * hz / rate, 2.0); }

double NextSine(double& phase, double increment) {
  phase += increment;
  if (phase > 1.0) phase -= 2.0;
  return PolySine(phase);
}

/// Flattens the positive side and snaps the negative side down in two steps: the wooden crack.
double Clip(double x) {
  if (x < -0.4) return -0.8;
  if (x < -0.2) return -0.4;
  return std::min(0.1, x);
}

}  // namespace

void RimShot::SetSampleRate(double rate) {
  sampleRate = rate;
  highPass.SetSampleRate(rate);
  lowPass.SetSampleRate(rate);
  envelope1.SetSampleRate(rate);
  envelope2.SetSampleRate(rate);
  UpdateIncrements();
}

void RimShot::SetTone(double tone) { lowPass.SetCutoff(kToneRangeHz * tone + kDullestHz); }

void RimShot::SetPitch(double semitones) {
  frequency = SemitonesToRatio(semitones) * kBaseHz;
  UpdateIncrements();
}

void RimShot::UpdateIncrements() {
  phaseIncrement1 = PhaseIncrement(frequency, sampleRate);
  phaseIncrement2 = PhaseIncrement(frequency * kPartialRatio, sampleRate);
}

void RimShot::Trigger(double newVelocity) {
  velocity = newVelocity;
  phase1 = 0.0;
  phase2 = 0.0;
  envelope1.Restart();
  envelope2.Restart();
}

double RimShot::ProcessSample() {
  const double partials = NextSine(phase1, phaseIncrement1) * kLevel1 * envelope1.Next() +
                          NextSine(phase2, phaseIncrement2) * kLevel2 * envelope2.Next();
  return lowPass.Process(Clip(highPass.Process(partials))) * velocity;
}

}  // namespace brevond
