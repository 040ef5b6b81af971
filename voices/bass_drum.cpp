#include "voices/bass_drum.h"

#include <algorithm>
#include <cmath>

namespace brevond {
namespace {

constexpr double kBaseNote = 33.0;  // 55 Hz
constexpr double kGlideHz = 15.0;   // the body starts this far above its note
constexpr double kGlideSeconds = 0.0625;
constexpr double kFullClickAmount = 14.0;
constexpr double kHighPassSeconds = 0.094;
constexpr double kOutputGain = 0.82;

/// The time constant of the tone control: 0.2 uF behind 220 ohms and a 10 kilohm potentiometer
/// that has another 10 kilohms in parallel.
double ToneSeconds(double click) {
  const double u = (1.0 - click) * (1.0 - click);
  return (u * 1e8 / (u * 1e4 + 1e4) + 220.0) * 2e-7;
}

/// Multiplies the complex number (x, y) by (c, s).
void Rotate(double& x, double& y, double c, double s) {
  const double newX = c * x - s * y;
  y = c * y + s * x;
  x = newX;
}

}  // namespace

BassDrum::BassDrum() { SetSampleRate(kDefaultSampleRate); }

void BassDrum::SetSampleRate(double rate) {
  sampleRate = rate;
  clickPlayer.SetSampleRate(rate);
  outputStage.DesignRcHighPass(kOutputGain * kHighPassSeconds, kHighPassSeconds, rate);
  fade.SetSampleRate(rate);

  glideSamples = rate * kGlideSeconds;
  const double glideAngle = -2.0 * kPi * kGlideHz / glideSamples / rate;
  glideCos = std::cos(glideAngle);
  glideSin = std::sin(glideAngle);
  TuneBody();
}

void BassDrum::Trigger(double newVelocity) {
  velocity = newVelocity;
  phase = Phase::kClick;
  clickAmount = kFullClickAmount * clickLevel * clickLevel;
  clickPlayer.Restart(clickAmount);

  bodyCount = 0;
  bodyFrequency = 440.0 * SemitonesToRatio(pitch + kBaseNote + fineTune - 69.0);
  bodyTimeConstant = (4.0 * decayMultiplier + 1.0) * (0.359 * decay + 0.011);
  TuneBody();

  toneStage.DesignRcLowPass(ToneSeconds(click), sampleRate);
  levelStage.DesignRcHighPass(level * level * kHighPassSeconds, kHighPassSeconds, sampleRate);
  toneStage.Clear();
  levelStage.Clear();
  outputStage.Clear();
  fade.Capture(lastOutput);
}

double BassDrum::ProcessSample() {
  const double source = phase == Phase::kClick ? NextClickSample() : NextBodySample();
  lastOutput = fade.Process(outputStage.Process(levelStage.Process(toneStage.Process(source))));
  return lastOutput;
}

double BassDrum::NextClickSample() {
  const double sample = clickPlayer.ProcessSample();
  if (clickPlayer.Done()) {
    // The body is the sine that passes upwards through the click's last value. A very soft hit is
    // too small to reach that value, and starts from its crest instead.
    const double amplitude = clickAmount * velocity;
    phasorY = clickPlayer.LastValue();
    phasorX = std::sqrt(std::max(0.0, amplitude * amplitude - phasorY * phasorY));
    phase = Phase::kBody;
  }
  return sample;
}

double BassDrum::NextBodySample() {
  Rotate(phasorX, phasorY, rotationCos, rotationSin);

  // The pitch falls in a straight line, so the rotation itself turns by a fixed angle a sample.
  const bool gliding = bodyCount < glideSamples;
  CountSample(bodyCount);
  if (bodyCount < glideSamples) {
    Rotate(rotationCos, rotationSin, glideCos, glideSin);
  } else if (gliding) {
    TuneBody();
  }
  return phasorY;
}

void BassDrum::TuneBody() {
  const double glideLeft = std::max(0.0, 1.0 - bodyCount / glideSamples);
  const double glideFrequency = bodyFrequency + kGlideHz * glideLeft;
  const double angle = 2.0 * kPi * glideFrequency / sampleRate;
  const double radius = DecayFactor(bodyTimeConstant, sampleRate);
  rotationCos = radius * std::cos(angle);
  rotationSin = radius * std::sin(angle);
}

}  // namespace brevond
