// Notes 36 to 43 play the drums while the sequencer is in its MIDI mode.
#include "engine/drumcomputer.h"

namespace brevond {
namespace {

constexpr int kFirstNote = 36;

bool IsChannelMessage(const MidiMessage& message) {
  return message.status >= 0x80 && message.status <= 0xEF;
}

bool IsNoteOn(const MidiMessage& message) {
  return (message.status & 0xF0) == 0x90 && message.data2 > 0;
}

}  // namespace

void Drumcomputer::OnMidiInput(const MidiMessage& message) {
  if (IsChannelMessage(message)) midiQueue.Insert(message);
}

void Drumcomputer::PlayMidiUntil(int sampleIndex) {
  while (const MidiMessage* message = midiQueue.PopDue(sampleIndex)) {
    const int channel = message->data1 - kFirstNote;
    if (seqMode != kSeqModeMidi || !IsNoteOn(*message)) continue;
    if (channel < 0 || channel >= kChannelCount) continue;
    // The velocity scales the whole channel, what still rings included, and not the new hit.
    midiVelocity[channel] = message->data2 / 128.0;
    (this->*kRowTriggers[channel])(1.0);
  }
}

}  // namespace brevond
