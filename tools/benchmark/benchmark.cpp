// What the real DLL costs, next to the floor that its STK effects alone set.
//   benchmark DLL
#include <stk/Echo.h>
#include <stk/FreeVerb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "framework/plugin/denormal_guard.h"
#include "tools/host/hosted_plugin.h"
#include "tools/host/plugin_library.h"
#include "tools/host/process_memory.h"

namespace brevond::host {
namespace {

constexpr int kRate = 48000;
constexpr int kRoundFrames = 2 * kRate;  // one bar, so that every round has the same hits
constexpr int kRounds = 41;

double Nanoseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

/// One bare reverb tick and two echo ticks a frame.
class Floor {
 public:
  Floor() {
    reverb.setEffectMix(1.0);
    for (stk::Echo& echo : echoes) echo.setDelay(kRate / 4);
  }

  void RenderRound() {
    const DenormalGuard denormalGuard;
    double sum = 0.0;
    for (int frame = 0; frame < kRoundFrames; ++frame) {
      const double input = (frame % 128 - 64) * 0.001;
      sum += reverb.tick(input, 0.0) + echoes[0].tick(input) + echoes[1].tick(input);
    }
    result = sum;
  }

 private:
  stk::FreeVerb reverb;
  std::array<stk::Echo, 2> echoes{stk::Echo(7 * kRate), stk::Echo(7 * kRate)};
  volatile double result = 0.0;  // keeps the work from being optimised away
};

/// All eight rows playing every other step, with all sends at 0.3.
class Workload {
 public:
  Workload(vst2::EntryFunction entry, int blockSize)
      : plugin(entry, kRate, blockSize), left(blockSize), right(blockSize) {
    for (int row = 0; row < 8; ++row) {
      plugin.SetRow(row, "X.X.X.X.X.X.X.X.");
      plugin.Set("Del Send " + std::to_string(row + 1), "0.3");
      plugin.Set("Rev Send " + std::to_string(row + 1), "0.3");
    }
    plugin.Set("Sequencer", "Run");
  }

  void RenderRound() {
    for (int done = 0; done < kRoundFrames; done += plugin.blockSize) {
      plugin.RenderBlock(left.data(), right.data(), plugin.blockSize);
    }
  }

  /// Stops, and waits until the tail has long been too small for a double.
  void Decay() {
    constexpr int kDecayRounds = 300;
    RenderRound();
    plugin.Set("Sequencer", "Stop");
    for (int round = 0; round < kDecayRounds; ++round) RenderRound();
  }

 private:
  HostedPlugin plugin;
  std::vector<double> left;
  std::vector<double> right;
};

void MeasureRendering(vst2::EntryFunction entry) {
  Floor floor;
  Workload playing(entry, 256);
  Workload shortBlocks(entry, 32);
  Workload tail(entry, 256);
  tail.Decay();

  // The four take turns, so that whatever else the machine is doing falls on all alike.
  const std::array<std::function<void()>, 4> contenders{
      [&] { floor.RenderRound(); }, [&] { playing.RenderRound(); },
      [&] { shortBlocks.RenderRound(); }, [&] { tail.RenderRound(); }};
  std::array<std::vector<double>, 4> times;
  for (int round = 0; round < kRounds; ++round) {
    for (size_t i = 0; i < times.size(); ++i) times[i].push_back(Nanoseconds(contenders[i]));
  }
  const auto median = [&](size_t i) {
    std::ranges::sort(times[i]);
    return times[i][kRounds / 2] / kRoundFrames;
  };
  const auto report = [&](const char* name, size_t i, size_t baseline, const char* baselineName) {
    std::printf("%-14s %6.1f ns a frame, %.2f times %s\n", name, median(i),
                median(i) / median(baseline), baselineName);
  };
  std::printf("%-14s %6.1f ns a frame\n", "floor", median(0));
  report("playing", 1, 0, "the floor (at most 3)");
  report("blocks of 32", 2, 1, "blocks of 256 (at most 1.2)");
  report("decayed tail", 3, 1, "playing (at most 1)");
}

void MeasureInstances(vst2::EntryFunction entry) {
  constexpr int kInstances = 20;
  std::vector<std::unique_ptr<HostedPlugin>> instances;
  const auto create = [&] { instances.push_back(std::make_unique<HostedPlugin>(entry, kRate)); };
  double slowest = Nanoseconds(create);
  const double before = MegabytesInUse();
  for (int i = 0; i < kInstances; ++i) slowest = std::max(slowest, Nanoseconds(create));
  std::printf("%-14s %6.1f MB (at most 8)\n", "an instance",
              (MegabytesInUse() - before) / kInstances);
  std::printf("%-14s %6.1f ms at the slowest (under 50)\n", "opening one", slowest / 1e6);
}

}  // namespace
}  // namespace brevond::host

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::runtime_error("usage: benchmark DLL");
    const brevond::host::PluginLibrary library(argv[1]);
    brevond::host::MeasureInstances(library.Entry());
    brevond::host::MeasureRendering(library.Entry());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
