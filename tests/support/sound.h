// Measuring what a listener would hear.
#pragma once

#include <span>
#include <vector>

#include "tools/host/hosted_plugin.h"

namespace brevond::test {

using Samples = std::vector<double>;

inline constexpr double kMinus100Decibels = 1e-5;

/// The largest magnitude; infinity if any sample is not finite.
double Peak(std::span<const double> samples);
double Peak(const host::Stereo& sound);
/// The peak of the difference; infinity if the lengths differ.
double Distance(std::span<const double> a, std::span<const double> b);

/// The samples on which a short sound starts out of silence.
std::vector<int> Onsets(std::span<const double> samples);

/// A transport that is playing.
vst2::TimeInfo Playing(double tempo, double samplePosition = 0.0);

Samples RenderVoice(auto& voice, int count) {
  Samples samples(count);
  for (double& sample : samples) sample = voice.ProcessSample();
  return samples;
}

}  // namespace brevond::test
