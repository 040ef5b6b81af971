#pragma once

#include <array>
#include <cstdint>

#include "voices/envelopes.h"
#include "voices/filters.h"
#include "voices/noise_generator.h"

namespace brevond {

/// Four quick bursts of band-passed noise over a softer tail that swells and fades.
/// [audio thread]
class HandClap {
 public:
  HandClap();

  void SetSampleRate(double rate);
  void SetTone(double value);     ///< 0..1 for 300..3000 Hz; takes effect at the next trigger
  void SetDecay(double seconds);  ///< 0.01..0.2, of the last burst; the tail follows it

  void Trigger(double newVelocity);
  /// Computes both sides and returns the left.
  double ProcessSample();
  double OutRight() const { return outRight; }

  bool reseedOnTrigger = true;  ///< every clap has the same noise, so every bounce is the same
  bool stereoOutput = false;    ///< the right side has noise of its own

 private:
  /// The noise and the filters of one side.
  struct Stream {
    void SetSampleRate(double rate);
    void SetTone(double hz, double rate);
    double Next(double burstLevel, double tailLevel);

    NoiseGenerator noise;
    StateVariableFilter bandPass{kSvfBandpass, 1250.0, 10.0 / 31.0};
    FirstOrderFilter<float> preEmphasis;
    StateVariableFilter highPass{kSvfHighpass, 288.0, 1.0};
    FirstOrderFilter<float> burstHighPass, burstLowPassA, burstLowPassB, burstOutputHighPass;
    FirstOrderFilter<float> tailHighPassA, tailHighPassB, tailLowPassA, tailLowPassB;
  };

  /// Seconds from the trigger, which is the first burst, to each of the others.
  static constexpr std::array kClapBurstTimes{0.0111, 0.0234, 0.0308};

  void RunSchedule();
  void StartBurst();

  double tone = 1250.0;  ///< Hz
  double sampleRate = kDefaultSampleRate;
  double outLeft = 0.0;
  double outRight = 0.0;
  Stream stream1;
  Stream stream2;
  double burstRelease = 0.003;  ///< seconds, of every burst but the last
  double lastBurstRelease = 0.02;
  std::array<int32_t, kClapBurstTimes.size()> burstSamples{};
  int32_t scheduleCounter = 66666;  ///< past every burst: nothing fires until the first trigger
  size_t burstIndex = 0;
  AttackReleaseEnvelope burstEnvelope{
      {.attackTime = 0.0, .attackLength = 0.0001, .releaseTime = 0.0}};
  AttackReleaseEnvelope tailEnvelope{{.attackTime = 0.028333331821012,
                                      .attackLength = 0.043083900226757,
                                      .releaseTime = 0.112244897959184}};
  double velocity = 0.0;
};

}  // namespace brevond
