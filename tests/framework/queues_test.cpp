/*
 * Checks the order, the limits and the reuse of three small containers: a ring of fixed size, a
 * set of marked indices, and a queue of timed MIDI messages.
 */
#include <gtest/gtest.h>

#include "framework/plugin/change_set.h"
#include "framework/plugin/midi_queue.h"
#include "framework/plugin/spsc_ring.h"

namespace brevond::test {
namespace {

TEST(SpscRing, KeepsItsOrderAndDropsWhatDoesNotFit) {
  SpscRing<int> ring(4);
  for (int lap = 0; lap < 3; ++lap) {
    // The ring holds four, so 4 and 5 are refused without disturbing the rest. Further laps reuse
    // the same slots.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ring.TryPush(i), i < 4);
    std::vector<int> taken;
    for (int value = 0; ring.TryPop(value);) taken.push_back(value);
    EXPECT_EQ(taken, (std::vector{0, 1, 2, 3}));
  }
}

TEST(ChangeSet, GivesEachMarkedIndexOnceInOrder) {
  ChangeSet changes(89);
  // 63 and 64 lie on either side of a 64-bit word, and 88 is the last index. The second pass must
  // find nothing.
  for (const int index : {88, 0, 64, 63, 88}) changes.Mark(index);
  std::vector<int> seen;
  for (int pass = 0; pass < 2; ++pass) changes.Drain([&](int index) { seen.push_back(index); });
  EXPECT_EQ(seen, (std::vector{0, 63, 64, 88}));
}

TEST(TimedMidiQueue, SortsStablyGrowsAndCarriesMessagesIntoTheNextBlock) {
  TimedMidiQueue queue(2);
  uint8_t arrival = 0;
  // Five messages exceed the initial size of 2. The first data byte numbers the arrivals, which
  // shows that the two at offset 5 keep their order.
  for (const int offset : {100, 5, -3, 5, 64}) queue.Insert({offset, 0x90, arrival++, 1});

  std::vector<std::pair<int, int>> played;
  for (int block = 0; block < 2; ++block) {
    for (int j = 0; j < 64; ++j) {
      // A late message, at -3, is due at once. The one at 100 outlives the first block and comes
      // out at 36 in the second.
      while (const MidiMessage* due = queue.PopDue(j))
        played.emplace_back(block * 64 + j, due->data1);
    }
    queue.AdvanceBlock(64);
  }
  const std::vector<std::pair<int, int>> expected{{0, 2}, {5, 1}, {5, 3}, {64, 4}, {100, 0}};
  EXPECT_EQ(played, expected);
}

}  // namespace
}  // namespace brevond::test
