#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brevond {

struct MidiMessage {
  int32_t offset = 0;  ///< samples from the start of the block; it may lie beyond the block
  uint8_t status = 0;
  uint8_t data1 = 0;
  uint8_t data2 = 0;
};

/// MIDI messages that wait for their sample, sorted by offset. [audio thread]
class TimedMidiQueue {
 public:
  explicit TimedMidiQueue(int capacity) { SetCapacity(capacity); }

  /// Makes room for that many messages; those that wait are kept.
  void SetCapacity(int capacity);

  /// Equal offsets keep their order. A full queue grows, or drops the message if it cannot.
  void Insert(const MidiMessage& message);

  /// Consumes the oldest message that is due at this sample. Null if there is none.
  const MidiMessage* PopDue(int sampleIndex) {
    const bool due = front < messages.size() && messages[front].offset <= sampleIndex;
    return due ? &messages[front++] : nullptr;
  }

  /// Ends a block: what still waits is counted from the start of the next one.
  void AdvanceBlock(int frames);

 private:
  std::vector<MidiMessage> messages;
  size_t front = 0;  ///< the messages before it have been consumed
};

}  // namespace brevond
