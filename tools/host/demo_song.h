#pragma once

#include "tools/host/hosted_plugin.h"

namespace brevond::host {

inline constexpr double kDemoTempo = 112.0;

/// Sets up, and starts, a shuffled groove for all eight drums with delay and reverb.
void LoadDemoSong(const HostedPlugin& plugin);

}  // namespace brevond::host
