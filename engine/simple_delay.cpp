/*
 * Turns a note value and a tempo into the length of an echo line. The setters store their input in
 * atomics and recompute the length at once, but STK's line keeps its read position until
 * MoveReadPosition. SetSampleRate also resizes the line, so it moves the position and clears the
 * contents itself.
 */
#include "engine/simple_delay.h"

#include <cmath>

#include "engine/note_values.h"
#include "voices/signal_math.h"

namespace brevond {
namespace {

constexpr auto kFirstLength = static_cast<uint32_t>(kDefaultSampleRate);  // one second
constexpr double kLongestSeconds = 7.0;

}  // namespace

SimpleDelay::SimpleDelay()
    : stk::Echo(kFirstLength),
      sampleRate(kDefaultSampleRate),
      maximumSamples(kFirstLength),
      delaySamples(kFirstLength / 2) {}

void SimpleDelay::SetSampleRate(double rate) {
  const auto length = static_cast<uint32_t>(rate * kLongestSeconds);
  setMaximumDelay(length);
  maximumSamples = length;

  // A time set here counts whole hertz only; later ones use the exact rate.
  sampleRate = std::trunc(rate);
  UpdateDelayTime();
  sampleRate = rate;

  MoveReadPosition();
  clear();
}

void SimpleDelay::SetTempo(double beatsPerMinute) {
  tempo = beatsPerMinute;
  UpdateDelayTime();
}

void SimpleDelay::SetDivision(int32_t index) {
  divisionIndex = index;
  UpdateDelayTime();
}

void SimpleDelay::UpdateDelayTime() {
  const int32_t index = divisionIndex;
  if (index < 0 || index >= std::ssize(kDelayDivisionChoices)) return;
  const double wholeNotes = WholeNotes(kDelayDivisionChoices[index]);
  const double samples = std::trunc(wholeNotes * kWholeNoteSeconds / tempo * sampleRate);
  // Compared as a double, before the cast: a tempo of 0 gives an infinite length, which is refused
  // here and never converted.
  if (samples <= maximumSamples) delaySamples = static_cast<uint32_t>(samples);
}

}  // namespace brevond
