/*
 * Reduces rendered sound to numbers that a test can compare. Infinity stands for unusable input,
 * so an upper bound on Peak or Distance also rejects samples that are not finite and lengths that
 * do not match.
 */
#include "tests/support/sound.h"

#include <algorithm>
#include <cmath>

namespace brevond::test {

double Peak(std::span<const double> samples) {
  double peak = 0.0;
  for (const double sample : samples) {
    // Without this a NaN would vanish, since std::max(peak, NaN) returns peak.
    if (!std::isfinite(sample)) return INFINITY;
    peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

double Peak(const host::Stereo& sound) { return std::max(Peak(sound.left), Peak(sound.right)); }

double Distance(std::span<const double> a, std::span<const double> b) {
  if (a.size() != b.size()) return INFINITY;
  Samples difference(a.size());
  std::ranges::transform(a, b, difference.begin(), std::minus());
  return Peak(difference);
}

std::vector<int> Onsets(std::span<const double> samples) {
  constexpr double kAudible = 1e-4;
  constexpr int kSilenceSamples = 300;
  std::vector<int> onsets;
  // Lets a sound on sample 0 count as an onset.
  int lastAudible = -kSilenceSamples;
  for (int i = 0; i < std::ssize(samples); ++i) {
    if (std::abs(samples[i]) < kAudible) continue;
    // Audible samples at 0, 200, 450 and 750 give the onsets 0 and 750.
    if (i - lastAudible >= kSilenceSamples) onsets.push_back(i);
    lastAudible = i;
  }
  return onsets;
}

vst2::TimeInfo Playing(double tempo, double samplePosition) {
  vst2::TimeInfo time{};
  time.samplePosition = samplePosition;
  time.tempo = tempo;
  time.flags = vst2::kPlaying | vst2::kTempoValid;
  return time;
}

}  // namespace brevond::test
