#pragma once

#include <windows.h>
// Needs the types of the header above.
#include <psapi.h>

namespace brevond::host {

/// The working set of this process.
inline double MegabytesInUse() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return static_cast<double>(counters.WorkingSetSize) / 1e6;
}

}  // namespace brevond::host
