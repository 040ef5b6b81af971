#pragma once

#include <vector>

#include "framework/vst2/abi.h"

namespace brevond::test {

/// The demo song through several rates, effect settings and resets: both sides, one after the
/// other.
std::vector<double> RenderTour(vst2::EntryFunction entry);

}  // namespace brevond::test
