#pragma once

#include <algorithm>

#include "engine/step_sequencer.h"
#include "framework/plugin/processor.h"

namespace brevond {

/// Ticks the sequencer by the host's transport. What the host says before each block means either
/// "runs on to here", and then every step on the way is played once, or "jumps to there".
///
/// The sequencer keeps the tempo of the last jump and is ticked faster or slower from then on, so
/// that its place never has to be converted. Positions are in its samples. [audio thread]
class HostClock {
 public:
  explicit HostClock(StepSequencer& driven) : sequencer(driven) {}

  /// Before each piece of a block, also while the host is stopped.
  void Follow(const TransportInfo& transport, double rate, int frames);
  /// The sequencer is on another clock: wherever the host is next, that is a jump.
  void Release() { following = false; }

  /// One sample of the piece. Beyond the loop's end, or after the host has corrected itself
  /// backwards, the clock waits. When it is behind, it hurries, but leaves out no position.
  void Tick(int sampleIndex) {
    const double target = std::min(PositionAt(last.framesDone + sampleIndex), loopEnd);
    for (int ticks = 0; reached < target && ticks < kMostTicksPerSample; ++ticks) {
      reached = std::min(reached + 1.0, target);
      sequencer.Tick(reached, false);
    }
  }

 private:
  static constexpr int kMostTicksPerSample = 32;

  void BeginBlock(const TransportInfo& transport, int frames);
  bool Wraps(double position, int frames) const;
  bool RunsOn(const TransportInfo& transport, double position) const;
  double PositionAt(int frame) const { return blockStart + frame * speed; }
  double Millisecond() const { return sampleRate / 1000.0; }

  StepSequencer& sequencer;
  bool following = false;
  bool stopped = false;  ///< since the last block that played
  double sampleRate = 0.0;
  double tempo = 120.0;  ///< the sequencer's
  double reached = 0.0;  ///< the position of its last tick

  // The block that is playing, or that played last.
  TransportInfo last;
  int blockFrames = 0;
  double blockStart = 0.0;
  double speed = 1.0;  ///< how far the position moves in a frame
  double loopStart = 0.0;
  double loopEnd = 0.0;  ///< infinite outside a loop
};

}  // namespace brevond
