#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/channels.h"

namespace brevond {

struct SequencerStep {
  std::function<void(double velocity)> trigger;
  std::atomic<double> velocity = 0.0;
};

struct SequencerTrack {
  double shufflePercent = 50.0;
  std::array<SequencerStep, kStepCount> steps;
  bool mute = false;
  bool solo = false;
  bool audible = true;
};

/// Owns the pattern and plays it, in pairs of steps whose second one is delayed by the shuffle.
/// The step follows from the absolute position, so a change of tempo moves within the pattern.
/// [audio thread] unless marked.
class StepSequencer {
 public:
  StepSequencer() { UpdateTiming(); }

  /// [any thread] 0 is off. Any value is stored as it is.
  void SetVelocity(int row, int step, double velocity) {
    tracks[row].steps[step].velocity.store(velocity, std::memory_order_relaxed);
  }
  /// [any thread]
  double Velocity(int row, int step) const {
    return tracks[row].steps[step].velocity.load(std::memory_order_relaxed);
  }

  /// [before any tick] What every cell of the row calls when it fires, whatever its velocity.
  void BindRow(int row, const std::function<void(double velocity)>& trigger);

  void SetSampleRate(double rate);
  void SetTempo(double beatsPerMinute);
  void SetStepLength(double wholeNotes);
  void SetShuffle(int track, double percent);  ///< where in the pair the second step lies: 50..70
  void SetMasterShuffle(double amount);        ///< 0..1, scales the shuffle of every track
  void SetMute(int track, bool mute);
  void SetSolo(int track, bool solo);

  /// One sample of the clock: the next of its own count if `internal`, else the given position.
  void Tick(double hostPosition, bool internal) {
    const double x = internal ? ++position : hostPosition;
    const double phase = x - pairStart;
    if (phase >= previousPhase && phase < quietUntil) {
      previousPhase = phase;
    } else {
      MoveTo(x);
    }
  }

  /// Takes `x` as the position of the last tick, without firing anything on the way there.
  void SkipTo(double x);

  /// 0..15, without shuffle.
  int32_t CurrentStep() const { return currentStep; }

  bool running = false;  ///< whether the internal clock should be ticked

 private:
  void MoveTo(double x);
  double PairAt(double x) const;
  double OddStepThreshold(const SequencerTrack& track) const;
  bool IsAudible(bool mute, bool solo) const;
  void UpdateTiming();

  double position = 0.0;       ///< the internal clock, in samples; never reset
  double previousPhase = 0.0;  ///< samples into its pair of the last tick, of either clock
  int32_t currentStep = 0;
  double masterShuffle = 0.0;
  PerChannel<SequencerTrack> tracks;
  double tempo = 125.0;
  double samplesPerStep = 0.0;
  double sampleRate = 44100.0;
  double stepLength = 0.0625;

  // Nearly every tick only moves a little further into the same pair, with nothing to do.
  double pairStart = 0.0;
  double quietUntil = 0.0;  ///< the phase at which something may happen next
};

}  // namespace brevond
