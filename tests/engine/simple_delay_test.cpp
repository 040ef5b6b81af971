/*
 * Measures the real length of the delay line with an impulse and compares it with the time that
 * note value, tempo and sample rate call for. The setters come first, and the measurement then
 * moves the read position to the time they chose.
 */
#include "engine/simple_delay.h"

#include <gtest/gtest.h>

namespace brevond::test {
namespace {

/// The length of the line, from where an impulse comes out for the second time.
int MeasuredDelay(SimpleDelay& delay) {
  delay.MoveReadPosition();
  // Removes what an earlier measurement left in the line.
  delay.clear();
  delay.SetFeedback(0.0);
  EXPECT_EQ(delay.ProcessSample(1.0), 0.0);
  EXPECT_EQ(delay.ProcessSample(0.0), 0.5);
  // The condition of the loop takes a sample itself, so an echo on the first call gives 1. The
  // limit ends the loop if no echo comes.
  int samples = 1;
  while (delay.ProcessSample(0.0) != 0.5 && samples < 1000000) ++samples;
  return samples;
}

TEST(SimpleDelay, LastsItsNoteValueAtItsOwnRate) {
  // At 44100 and 120 a quarter is 22050 samples, so division 3 is half a quarter. In the fourth
  // case 1102.5 loses its fraction.
  const struct {
    double rate, tempo;
    int division, samples;
  } cases[] = {{44100, 120, 3, 11025},
               {44100, 120, 6, 58800},
               {44100, 120, 12, 132300},
               {44100, 200, 11, 1102},
               {96000, 120, 15, 36000}};
  for (const auto& [rate, tempo, division, samples] : cases) {
    SimpleDelay delay;
    delay.SetSampleRate(rate);
    // If the rate were shared, as STK's global one is, this would halve the first delay.
    SimpleDelay other;
    other.SetSampleRate(22050);
    delay.SetTempo(tempo);
    delay.SetDivision(division);
    EXPECT_EQ(MeasuredDelay(delay), samples);
  }
  EXPECT_EQ(stk::Stk::sampleRate(), 44100.0);
}

TEST(SimpleDelay, SilentlyKeepsItsTimeWhenTheNewOneIsTooLong) {
  testing::internal::CaptureStderr();
  SimpleDelay delay;
  delay.SetSampleRate(44100);
  delay.SetDivision(12);
  // Division 12 is six quarters, or 360 / tempo seconds: 7.004 at 51.4, which is refused, and
  // 6.990 at 51.5, which is taken.
  delay.SetTempo(51.4);
  EXPECT_EQ(MeasuredDelay(delay), 132300);
  delay.SetSampleRate(96000);  // the line grows around the time that was kept
  EXPECT_EQ(MeasuredDelay(delay), 132300);
  delay.SetTempo(51.5);
  EXPECT_EQ(MeasuredDelay(delay), 671067);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace brevond::test
