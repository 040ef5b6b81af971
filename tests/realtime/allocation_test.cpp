/*
 * Counts calls of malloc and free around a piece of work, and demands none while the plug-in plays
 * under dense automation and MIDI. The hooks see the whole process, HostedPlugin's own part
 * included, so whatever runs inside the measured lambda must keep off the heap.
 */
#include <gtest/gtest.h>

#include "engine/parameters.h"
#include "tests/support/entry.h"
#include "tests/support/sound.h"
#include "tools/host/demo_song.h"

// AddressSanitizer sees every allocation, from malloc as well as from new.
extern "C" int __sanitizer_install_malloc_and_free_hooks(  // NOLINT(bugprone-reserved-identifier)
    void (*onAllocate)(const volatile void*, size_t), void (*onFree)(const volatile void*));

namespace brevond::test {
namespace {

volatile int heapCalls = 0;

int HeapCallsOf(const auto& work) {
  // Each type of `work` has its own copy of this static, so the hooks are installed once per
  // lambda and one allocation may count more than once. Compare the result only with 0.
  static const int installed = __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, size_t) { heapCalls = heapCalls + 1; },
      [](const volatile void*) { heapCalls = heapCalls + 1; });
  EXPECT_NE(installed, 0);
  const int before = heapCalls;
  work();
  return heapCalls - before;
}

TEST(AudioThread, NeverTouchesTheHeap) {
  HostedPlugin plugin(Entry(), 48000);
  LoadDemoSong(plugin);
  plugin.time = Playing(140.0);
  EXPECT_GT(HeapCallsOf([&] { plugin.Render(10); }), 0) << "the host's own buffers should count";

  std::array<double, 3000> left{};
  std::array<double, 3000> right{};
  const auto perform = [&] {
    for (int block = 0; block < 100; ++block) {
      for (int index = 0; index < kParamCount; ++index) {
        // 7 and 18 share no factor, so within 18 blocks each parameter is sent all the values from
        // 0/17 to 17/17.
        plugin.SetParam(index, static_cast<float>((block * 7 + index * 3) % 18) / 17.0F);
      }
      if (block % 5 == 0) {  // a delay time that is refused
        plugin.SetParam(kTempo, 0.0F);
        plugin.SetParam(kDelayTime, 12.0F / 17.0F);
      }
      for (int i = 0; i < 200; ++i) plugin.SendMidi(i * 13, 0x90, 36 + i % 8, 100);
      plugin.RenderBlock(left.data(), right.data(), left.size());
    }
  };
  EXPECT_EQ(HeapCallsOf(perform), 0);
}

}  // namespace
}  // namespace brevond::test
