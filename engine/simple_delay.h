#pragma once

#include <stk/Echo.h>

#include <atomic>
#include <cstdint>

namespace brevond {

/// One side of the echo, whose time is a note value at a tempo. It goes by its own sample rate and
/// tests its own maximum, because STK's rate and its warnings are shared by the whole process.
class SimpleDelay : public stk::Echo {
 public:
  SimpleDelay();

  /// [while no block is rendered] Makes room for seven seconds and empties the line.
  void SetSampleRate(double rate);

  // [any thread] A time that is too long for the line is refused, and the last one that fitted is
  // kept. The sound follows at the next MoveReadPosition.
  void SetTempo(double beatsPerMinute);
  void SetDivision(int32_t index);  ///< into kDelayDivisionChoices

  // [audio thread]
  void MoveReadPosition() { delayLine_.setDelay(delaySamples); }
  void SetFeedback(double share) { feedback = share; }  ///< 0..1
  void SetOutputMix(double mix) { outputMix = mix; }    ///< 0 the input .. 1 the echo

  /// [audio thread] The echo is one sample late, and half of it is the undelayed input.
  double ProcessSample(double input) {
    const double previous = lastOut();
    tick(previous * feedback + input);
    return (1.0 - outputMix) * input + outputMix * previous;
  }

 private:
  void UpdateDelayTime();

  double feedback = 0.5;
  double outputMix = 1.0;
  std::atomic<double> tempo = 120.0;
  std::atomic<int32_t> divisionIndex = 0;
  std::atomic<double> sampleRate;
  std::atomic<uint32_t> maximumSamples;
  std::atomic<uint32_t> delaySamples;
};

}  // namespace brevond
