/*
 * Checks saved state by its bytes and by the sound it brings back. A program chunk is a header,
 * the cells, a 4-byte path length, the path and 8 bytes per parameter; a bank adds a name and a
 * one-byte mark after the header. A short program is taken as far as it goes, whereas a cut bank
 * is refused whole, and both make SetChunk return false. Most tests load chunks made by `song`
 * into `plugin` and compare its state with `edits`.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/parameters.h"
#include "tests/support/entry.h"
#include "tests/support/sound.h"
#include "tools/host/demo_song.h"

namespace brevond::test {
namespace {

constexpr int kHeaderSize = 8;
// The cells take 8 rows * 16 steps * 8 bytes = 1024.
constexpr int kPathOffset = kHeaderSize + 1024;

Bytes Head(const Bytes& bytes, int count) { return {bytes.begin(), bytes.begin() + count}; }

/// `song` holds the demo; `plugin` holds edits of its own that a load must replace or keep.
class StateTest : public testing::Test {
 protected:
  StateTest() {
    LoadDemoSong(song);
    song.SetParam(kDelayTimeContinuous, 0.9F);
    for (int row = 0; row < 8; ++row) plugin.SetRow(row, "xxxxxxxxxxxxxxxx");
    for (int index = 0; index < kParamCount; ++index) plugin.SetParam(index, 0.75F);
    // Read back rather than computed, so that it holds what rounding made of 0.75, such as 1 for a
    // switch.
    edits = plugin.State();
  }

  HostedPlugin song{Entry(), 44100};
  HostedPlugin plugin{Entry(), 44100};
  SongState edits;
};

TEST_F(StateTest, ANewInstanceSavesItsEmptyProgramInBothForms) {
  const HostedPlugin fresh(Entry());
  const Bytes program = fresh.Chunk(kProgramChunk);
  // 8 + 1024 + 4 + 7 for "Default" + 89 parameters * 8.
  EXPECT_EQ(program.size(), 1755U);
  EXPECT_EQ(SongState::FromChunk(program).presetPath, "Default");
  Bytes bank = program;
  // The name's length, lowest byte first, the name, and a 1 that says an image follows.
  bank.insert(bank.begin() + kHeaderSize, {5, 0, 0, 0, 'E', 'm', 'p', 't', 'y', 1});
  EXPECT_EQ(fresh.Chunk(kBankChunk), bank);
}

TEST_F(StateTest, EveryFormBringsTheSongBack) {
  const Bytes program = song.Chunk(kProgramChunk);
  const Bytes bare(program.begin() + kHeaderSize, program.end());
  Bytes older = program;
  older[6] = 0;
  const std::pair<ChunkIndex, Bytes> forms[] = {{kProgramChunk, program},
                                                {kBankChunk, song.Chunk(kBankChunk)},
                                                {kProgramChunk, bare},
                                                {kBankChunk, bare},
                                                {kBankChunk, older}};
  const Stereo sound = song.Render(30000);
  for (const auto& [index, chunk] : forms) {
    // A new instance for each form, so that its rendering starts at the beginning, as that of
    // `song` did.
    HostedPlugin restored(Entry(), 44100);
    EXPECT_TRUE(restored.SetChunk(index, chunk));
    EXPECT_EQ(restored.Chunk(kProgramChunk), program);
    EXPECT_EQ(restored.Render(30000), sound);
    EXPECT_TRUE(restored.notices.empty());
  }
}

TEST_F(StateTest, AShortProgramChangesOnlyWhatItHolds) {
  const Bytes chunk = song.Chunk(kProgramChunk);
  const SongState whole = song.State();
  const int paramsOffset = kPathOffset + 4 + static_cast<int>(whole.presetPath.size());
  // The cuts fall in the header, in the 13th cell (108 = 8 + 12 * 8 + 4), in the path length, one
  // byte before the path ends, and 3 bytes into parameter 52. Values that are whole before the cut
  // are taken; a partial one is dropped.
  for (const int size : {5, 108, kPathOffset + 2, paramsOffset - 1, paramsOffset + 52 * 8 + 3}) {
    SongState expected = edits;
    for (int i = 0; i < 128 && kHeaderSize + 8 * (i + 1) <= size; ++i) {
      expected.cells[i / 16][i % 16] = whole.cells[i / 16][i % 16];
    }
    if (size >= paramsOffset) expected.presetPath = whole.presetPath;
    for (int i = 0; paramsOffset + 8 * (i + 1) <= size; ++i) expected.params[i] = whole.params[i];

    plugin.SetState(edits);
    EXPECT_FALSE(plugin.SetChunk(kProgramChunk, Head(chunk, size))) << size;
    EXPECT_EQ(plugin.State(), expected) << size;
  }
}

TEST_F(StateTest, AnImpossiblePathLengthIsAFailure) {
  // -712 is the size of all the parameters, 89 * 8, negated.
  for (const int32_t length : {-1, -712, INT32_MIN, 5000, INT32_MAX}) {
    Bytes chunk = song.Chunk(kProgramChunk);
    std::memcpy(&chunk[kPathOffset], &length, sizeof length);
    EXPECT_FALSE(plugin.SetChunk(kProgramChunk, chunk)) << length;
    EXPECT_EQ(plugin.State().presetPath, edits.presetPath);
    EXPECT_EQ(plugin.State().params, edits.params);
  }
}

TEST_F(StateTest, ADamagedBankChangesNothing) {
  std::string name = "Other";
  song.Ask(vst2::kSetProgramName, 0, 0, name.data());
  const Bytes bank = song.Chunk(kBankChunk);
  // With a name of five letters the cuts fall after the header, in the name (8 + 4 + 2), before
  // the mark (8 + 4 + 5), in the cells, in the path length (18 + 1024 + 3) and one byte before the
  // end.
  for (const int size : {8, 14, 17, 500, 1045, static_cast<int>(bank.size()) - 1}) {
    EXPECT_FALSE(plugin.SetChunk(kBankChunk, Head(bank, size))) << size;
    EXPECT_EQ(plugin.State(), edits) << size;
    EXPECT_EQ(plugin.AskText(vst2::kGetProgramName), "Empty");
  }
  EXPECT_TRUE(plugin.SetChunk(kBankChunk, bank));
  EXPECT_EQ(plugin.AskText(vst2::kGetProgramName), "Other");
}

TEST_F(StateTest, ABankWithoutAnImageNamesTheLiveState) {
  // 8 + 4 + 5 + 1 bytes keep everything up to the mark, which is then cleared.
  Bytes bank = Head(song.Chunk(kBankChunk), 18);
  bank.back() = 0;
  EXPECT_TRUE(plugin.SetChunk(kBankChunk, bank));
  EXPECT_EQ(plugin.State(), edits);
  EXPECT_EQ(plugin.AskText(vst2::kGetProgramName), "user preset 1");
}

TEST_F(StateTest, SetProgramGoesBackToTheLastImage) {
  // Called for its side effect: saving a bank makes the live state the image that kSetProgram
  // restores. An instance that never saved one goes back to the defaults, as `fresh` does below.
  plugin.Chunk(kBankChunk);
  plugin.Set("Tempo", "99");
  plugin.Ask(vst2::kSetProgram);
  EXPECT_EQ(plugin.State(), edits);

  const HostedPlugin fresh(Entry(), 44100);
  fresh.Set("Tempo", "99");
  fresh.Ask(vst2::kSetProgram);
  EXPECT_EQ(fresh.State().params[kTempo], 120.0);
}

TEST_F(StateTest, WildNumbersAreTamed) {
  SongState wild = song.State();
  wild.params[kTempo] = NAN;
  wild.params[kMasterGain] = INFINITY;
  wild.params[kBDPitch] = -2.5;
  SongState tame = wild;
  tame.params[kTempo] = edits.params[kTempo];
  tame.params[kMasterGain] = 1.0;
  tame.params[kBDPitch] = -3.0;
  for (int row = 0; row < 8; ++row) {
    wild.cells[row] = {INFINITY, NAN, -1.0, 1e300};
    tame.cells[row] = {1000.0, 0.0, 0.0, 1000.0};
  }
  EXPECT_TRUE(plugin.SetState(wild));
  EXPECT_EQ(plugin.State().params, tame.params);
  // Parameters are corrected on loading, but cells are kept as given and limited only when played:
  // 1e300 stays in the state and sounds like 1000.
  EXPECT_EQ(plugin.State().cells[7][3], 1e300);

  song.SetState(tame);
  const Stereo sound = plugin.Render(20000);
  EXPECT_TRUE(std::isfinite(Peak(sound)));
  EXPECT_EQ(sound, song.Render(20000));
}

}  // namespace
}  // namespace brevond::test
