#include "engine/host_clock.h"

#include <cmath>
#include <limits>

#include "engine/note_values.h"

namespace brevond {
namespace {

// A host whose position is further off than these two together has jumped, whatever it counts.
constexpr double kLongestCorrectionQuarters = 0.25;
constexpr double kLongestCorrectionBlocks = 4.0;

/// Long enough that the rounding of a host's quarters does not shake the measured speed.
constexpr double kSpeedSmoothingMilliseconds = 20.0;

double ToSamples(double quarters, double rate, double tempo) {
  return quarters * 0.25 * rate * kWholeNoteSeconds / tempo;
}

}  // namespace

void HostClock::Follow(const TransportInfo& transport, double rate, int frames) {
  if (transport.playing) {
    following = following && rate == sampleRate;
    sampleRate = rate;
    if (transport.framesDone == 0 || !following) BeginBlock(transport, frames);
    following = true;
    last = transport;
    blockFrames = transport.framesDone + frames;
  }
  stopped = !transport.playing;
}

void HostClock::BeginBlock(const TransportInfo& transport, int frames) {
  // The sample count is exact, but tells the place only in a song that has always had this tempo.
  const double fromQuarters =
      transport.quarterPosition ? ToSamples(*transport.quarterPosition, sampleRate, transport.tempo)
                                : transport.samplePosition;
  const bool byQuarters = std::abs(fromQuarters - transport.samplePosition) > Millisecond();
  const double hostStart = byQuarters ? fromQuarters : transport.samplePosition;

  const double position = hostStart * (transport.tempo / tempo);
  const bool wraps = following && Wraps(position, frames);
  const bool runsOn = following && !wraps && RunsOn(transport, position);
  if (!runsOn) {
    const double firstOfLoop = loopStart / (transport.tempo / tempo);
    reached = (wraps ? std::min(hostStart, firstOfLoop) : hostStart) + transport.framesDone - 1.0;
    tempo = transport.tempo;
    sequencer.SetTempo(tempo);
  }
  // The step length may have changed during a stop.
  if (!runsOn || stopped) sequencer.SkipTo(reached);

  // All through a ramp a host may report its first tempo. Then only the quarters tell the speed.
  if (runsOn && byQuarters && transport.tempo == last.tempo) {
    speed += (position - PositionAt(blockFrames)) /
             (blockFrames + kSpeedSmoothingMilliseconds * Millisecond());
  } else {
    speed = transport.tempo / tempo;
  }
  blockStart = runsOn ? position : hostStart;

  // A host may say that it loops and yet give no bounds, or play on behind the loop's end.
  loopStart = ToSamples(transport.loopStartQuarter, sampleRate, tempo);
  loopEnd = ToSamples(transport.loopEndQuarter, sampleRate, tempo);
  const double rounding = byQuarters ? Millisecond() : 0.0;
  if (!(transport.looping && loopStart < loopEnd && blockStart <= loopEnd + rounding)) {
    loopEnd = std::numeric_limits<double>::infinity();
  }
}

/// Whether the host has gone back from the loop's end to its start. One that does so only between
/// blocks may be a block off at either.
bool HostClock::Wraps(double position, int frames) const {
  const double expected = PositionAt(blockFrames);
  const double overrun = expected - loopEnd;
  const double leeway = (Millisecond() + (stopped ? 0 : std::max(blockFrames, frames))) * speed;
  return overrun > -leeway && position - loopStart < std::max(overrun, 0.0) + leeway &&
         expected - position > (loopEnd - loopStart) / 2.0;
}

/// Whether the host's sample count or its place in the song carries on from the last block.
bool HostClock::RunsOn(const TransportInfo& transport, double position) const {
  const double newSpeed = transport.tempo / tempo;
  const double longestCorrection = ToSamples(kLongestCorrectionQuarters, sampleRate, tempo) +
                                   kLongestCorrectionBlocks * blockFrames * speed;
  if (!(std::abs(position - reached) < longestCorrection)) return false;

  // The tempo may have changed anywhere in the last block.
  const auto placeCarriesOn = [&](double slack) {
    const auto [slowest, fastest] = std::minmax(speed, newSpeed);
    return position > blockStart + blockFrames * slowest - slack * newSpeed &&
           position < blockStart + blockFrames * fastest + slack * newSpeed;
  };
  // A playing host may jitter. A stopped one goes on from the very same place, or from another.
  const double slack = stopped ? 0.5 : Millisecond();
  if (placeCarriesOn(slack)) return true;
  const bool countCarriesOn =
      std::abs(transport.samplePosition - last.samplePosition - blockFrames) < slack;
  // A change of tempo during a stop can move the song under the same sample.
  return countCarriesOn &&
         (!stopped || transport.tempo == last.tempo || placeCarriesOn(Millisecond()));
}

}  // namespace brevond
