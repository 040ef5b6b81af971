#include "framework/plugin/midi_queue.h"

#include <algorithm>
#include <new>

namespace brevond {

void TimedMidiQueue::SetCapacity(int capacity) {
  constexpr int kMostReserved = 16384;  // a host may announce any block size at all
  messages.reserve(std::min(capacity, kMostReserved));
}

void TimedMidiQueue::Insert(const MidiMessage& message) {
  const auto waiting = messages.begin() + static_cast<ptrdiff_t>(front);
  const auto place =
      std::ranges::upper_bound(waiting, messages.end(), message.offset, {}, &MidiMessage::offset);
  try {
    messages.insert(place, message);
  } catch (const std::bad_alloc&) {
    // One lost note is better than a lost host.
  }
}

void TimedMidiQueue::AdvanceBlock(int frames) {
  messages.erase(messages.begin(), messages.begin() + static_cast<ptrdiff_t>(front));
  front = 0;
  for (MidiMessage& message : messages) message.offset -= frames;
}

}  // namespace brevond
