// Any bytes as a chunk: the sound must stay finite, and the state must save and load again.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/entry.h"
#include "tools/host/hosted_plugin.h"

namespace {

using namespace brevond::host;

void Require(bool holds) {
  if (!holds) std::abort();
}

bool IsFinite(const std::vector<double>& samples) {
  return std::ranges::all_of(samples,
                             [](double x) { return std::isfinite(static_cast<float>(x)); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The lowest rate fits the most steps and echoes into few samples.
  HostedPlugin plugin(&VSTPluginMain, 1000);
  plugin.time.emplace();
  plugin.time->flags = brevond::vst2::kPlaying;

  for (const ChunkIndex index : {kBankChunk, kProgramChunk}) {
    plugin.SetChunk(index, {data, data + size});
    const Stereo sound = plugin.Render(300);
    Require(IsFinite(sound.left) && IsFinite(sound.right));

    const Bytes saved = plugin.Chunk(kBankChunk);
    Require(plugin.SetChunk(kBankChunk, saved) && plugin.Chunk(kBankChunk) == saved);
  }
  return 0;
}
