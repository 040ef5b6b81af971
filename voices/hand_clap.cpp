/*
 * Turns one trigger into a clap. Each side has its own stream of filtered noise, split into a
 * burst path and a tail path, while both sides share one pair of envelopes. A sample counter,
 * reset by the trigger, restarts the burst envelope at preset times; the tail envelope starts once
 * and runs underneath. The tone is stored and reaches the filters at the next trigger.
 */
#include "voices/hand_clap.h"

#include <algorithm>
#include <cmath>

namespace brevond {
namespace {

constexpr uint32_t kSeed1 = 99;
constexpr uint32_t kSeed2 = 20000;
constexpr double kCentreToneHz = 1250.0;
constexpr double kCentreEmphasisHz = 3000.0;  // the corner moves in proportion to the tone
constexpr double kTailToBurstRatio = 5.0;
constexpr double kLongestTailSeconds = 0.2;

constexpr double kBurstInputGain = 0.15;
constexpr double kBurstEnvelopeGain = 0.711883544921875;
constexpr double kBurstLevel = 0.5 * 0.75;
constexpr double kTailInputGain = 0.16;
constexpr double kTailLevel = 0.1;
constexpr double kOutputLevel = 5.0;

}  // namespace

void HandClap::Stream::SetSampleRate(double rate) {
  bandPass.SetSampleRate(rate);
  preEmphasis.DesignPreEmphasis(kCentreEmphasisHz, rate);
  highPass.SetSampleRate(rate);

  burstHighPass.DesignHighPass(180.9, rate);
  burstLowPassA.DesignLowPass(12000.0, rate);
  burstLowPassB.DesignLowPass(10000.0, rate);
  burstOutputHighPass.DesignHighPass(200.0, rate);

  tailHighPassA.DesignHighPass(540.0, rate);
  tailHighPassB.DesignHighPass(30.0, rate);
  tailLowPassA.DesignLowPassTime(0.00014, rate);
  tailLowPassB.DesignLowPass(1000.0, rate);
}

void HandClap::Stream::SetTone(double hz, double rate) {
  bandPass.SetCutoff(hz);
  preEmphasis.DesignPreEmphasis(kCentreEmphasisHz * (hz / kCentreToneHz), rate);
}

double HandClap::Stream::Next(double burstLevel, double tailLevel) {
  const double source = highPass.Process(preEmphasis.Process(bandPass.Process(noise.Next())));

  double burst = burstHighPass.Process(source) * kBurstInputGain;
  burst = burstLowPassB.Process(burstLowPassA.Process(burst));
  // The level is applied before the last high-pass, which so also takes out lows that fast level
  // changes add.
  burst = burstOutputHighPass.Process(burst * burstLevel);

  double tail = tailLowPassA.Process(tailHighPassB.Process(tailHighPassA.Process(source)));
  tail = tailLowPassB.Process(tail * kTailInputGain);

  return kTailLevel * tailLevel * tail + kBurstLevel * burst;
}

HandClap::HandClap() {
  SetSampleRate(kDefaultSampleRate);
  // Both envelopes take one step upwards before they settle. It is inaudible, but its remains are
  // part of the first clap.
  burstEnvelope.RaiseTarget();
  tailEnvelope.RaiseTarget();
}

void HandClap::SetSampleRate(double rate) {
  sampleRate = rate;
  stream1.SetSampleRate(rate);
  stream2.SetSampleRate(rate);
  burstEnvelope.SetSampleRate(rate);
  tailEnvelope.SetSampleRate(rate);
  // At 44100 Hz the later bursts fall on samples 490, 1032 and 1358. They must ascend and differ,
  // because RunSchedule tests one entry a sample, for equality.
  for (size_t i = 0; i < burstSamples.size(); ++i) {
    burstSamples[i] = static_cast<int32_t>(std::round(kClapBurstTimes[i] * rate));
  }
}

// 0.5 gives 400 + 550 + 300 = 1250 Hz, the centre tone.
void HandClap::SetTone(double value) { tone = value * 1600.0 * value + value * 1100.0 + 300.0; }

void HandClap::SetDecay(double seconds) {
  lastBurstRelease = seconds;
  // A decay of 0.01 s gives a tail of 0.05 s; from 0.04 s up the tail stays at 0.2 s.
  tailEnvelope.SetReleaseTime(std::min(kTailToBurstRatio * seconds, kLongestTailSeconds));
}

void HandClap::Trigger(double newVelocity) {
  velocity = newVelocity;
  stream1.SetTone(tone, sampleRate);
  stream2.SetTone(tone, sampleRate);
  scheduleCounter = 0;
  burstIndex = 0;
  StartBurst();
  tailEnvelope.Restart();
  if (reseedOnTrigger) {
    stream1.noise.Seed(kSeed1);
    stream2.noise.Seed(kSeed2);
  }
}

double HandClap::ProcessSample() {
  RunSchedule();
  // Both envelopes advance once a sample and feed both sides, so their Next must not move into the
  // streams.
  const double burstLevel = burstEnvelope.Next() * kBurstEnvelopeGain;
  const double tailLevel = tailEnvelope.Next();
  const double gain = velocity * kOutputLevel;
  outLeft = gain * stream1.Next(burstLevel, tailLevel);
  // In mono stream2 stands still and keeps its noise and filter state.
  outRight = stereoOutput ? gain * stream2.Next(burstLevel, tailLevel) : outLeft;
  return outLeft;
}

void HandClap::RunSchedule() {
  if (burstIndex == burstSamples.size()) {
    // The last burst starts with the short release and gets its own from the following sample on.
    // Setting it on every sample lets SetDecay act while the clap rings.
    burstEnvelope.SetReleaseTime(lastBurstRelease);
  } else if (scheduleCounter == burstSamples[burstIndex]) {
    ++burstIndex;
    StartBurst();
  }
  CountSample(scheduleCounter);
}

void HandClap::StartBurst() {
  burstEnvelope.SetReleaseTime(burstRelease);
  burstEnvelope.Restart();
}

}  // namespace brevond
