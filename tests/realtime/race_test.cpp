// ThreadSanitizer is the judge here: any race that it sees fails the run.
#include <gtest/gtest.h>

#include <thread>

#include "engine/drumcomputer.h"
#include "tests/support/entry.h"
#include "tests/support/sound.h"
#include "tools/host/demo_song.h"

namespace brevond::test {
namespace {

// 1500 blocks of 64 frames make 96000 frames, or 2 s at 48000.
constexpr int kBlocks = 1500;

void AutomateEverything(const HostedPlugin& plugin, int turn) {
  for (int index = 0; index < kParamCount; ++index) {
    plugin.SetParam(index, static_cast<float>((turn * 5 + index) % 18) / 17.0F);
  }
}

void Play(HostedPlugin& plugin) {
  plugin.time = Playing(180.0);
  for (int block = 0; block < kBlocks; ++block) {
    if (block % 10 == 0) AutomateEverything(plugin, block);
    plugin.SendMidi(3, 0x90, 36 + block % 8, 100);
    ASSERT_TRUE(std::isfinite(Peak(plugin.Render(64))));
  }
}

// Three threads use one instance: one renders and automates, one automates, loads and saves, and
// this one acts as the editor. The jthreads are declared after `plugin` and `playing`, so they are
// joined before either is destroyed.
TEST(Threads, EditsAndLoadsMayRaceWithRendering) {
  HostedPlugin plugin(Entry(), 48000);
  LoadDemoSong(plugin);
  const Bytes bank = plugin.Chunk(kBankChunk);
  const Bytes program = plugin.Chunk(kProgramChunk);
  auto& editorSide = *static_cast<IPlugVST2*>(plugin.Record()->instance);

  std::atomic<bool> playing = true;
  const std::jthread audio([&] {
    Play(plugin);
    // Reached even after a failed ASSERT in Play, which returns only from that function; otherwise
    // the loops below would never end.
    playing = false;
  });
  const std::jthread hostThread([&] {
    for (int turn = 0; playing; ++turn) {
      AutomateEverything(plugin, turn);
      plugin.SetChunk(kBankChunk, bank);
      plugin.SetChunk(kProgramChunk, program);
      plugin.Chunk(kBankChunk);
    }
  });
  const std::string path = "a path that is too long to fit inside its string";
  std::string newName = "a name that is as long";
  for (int turn = 0; playing; ++turn) {
    const StepMessage cell{turn % 8, turn % 16, 1.0};
    editorSide.SendEditorMessage(kMsgTagStep, kCtrlTagStepGrid, sizeof cell, &cell);
    editorSide.SetParamFromEditor(turn % kParamCount, 0.5);
    // The message is the string object itself, so its size is that of the object, not of the text.
    editorSide.SendEditorMessage(kMsgTagPresetPath, kCtrlTagPresetBrowser, sizeof path, &path);
    editorSide.PumpEditorQueues();
    const std::string name = plugin.AskText(vst2::kGetProgramName, 0);
    // The other thread's bank brings "Empty" back at any moment, so both names are right, but a
    // mixture of them is not.
    EXPECT_TRUE(name == "Empty" || name == newName) << name;
    if (turn % 16 == 0) plugin.Ask(vst2::kSetProgramName, 0, 0, newName.data());
    if (turn % 16 == 8) plugin.Ask(vst2::kSetProgram);
    plugin.notices.clear();
  }
}

// Each thread owns its plug-in, so a race seen here must lie in something that instances have in
// common, such as a static.
TEST(Threads, InstancesShareNothing) {
  const auto live = [](double rate) {
    HostedPlugin plugin(Entry(), rate);
    Play(plugin);
  };
  const std::jthread first(live, 44100.0);
  const std::jthread second(live, 96000.0);
}

}  // namespace
}  // namespace brevond::test
