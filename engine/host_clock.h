#pragma once

#include <limits>

#include "engine/note_values.h"
#include "framework/plugin/processor.h"

namespace brevond {

/// The host's position, in samples, at each sample of one block.
class HostClock {
 public:
  HostClock(const TransportInfo& transport, double rate)
      : blockStart(transport.samplePosition), framesDone(transport.framesDone) {
    const auto toSamples = [&](double quarters) {
      return quarters * 0.25 * rate * kWholeNoteSeconds / transport.tempo;
    };
    // A host may say that it loops and yet give no bounds, or play on behind the loop's end.
    const double end = toSamples(transport.loopEndQuarter);
    const bool hasBounds = transport.loopStartQuarter < transport.loopEndQuarter;
    if (transport.looping && hasBounds && blockStart <= end) {
      loopStart = toSamples(transport.loopStartQuarter);
      loopEnd = end;
    }
  }

  /// Beyond the loop's end the clock waits at its start for the host's next block.
  double PositionAt(int sampleIndex) const {
    const double position = (framesDone + sampleIndex) + blockStart;
    return position > loopEnd ? loopStart : position;
  }

 private:
  double blockStart;
  int framesDone;
  double loopStart = 0.0;
  double loopEnd = std::numeric_limits<double>::infinity();
};

}  // namespace brevond
