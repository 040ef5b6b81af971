/*
 * Plays the host's part for one VST2 plug-in. Requests to the plug-in go out through the function
 * pointers in its record, and its own requests come back through a static callback, which finds
 * its object in `hostData`. The transport in `time` links the two directions: rendering moves it
 * on, and the callback hands it out.
 */
#include "tools/host/hosted_plugin.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace brevond::host {

using namespace vst2;

void Stereo::Append(const Stereo& more) {
  left.insert(left.end(), more.left.begin(), more.left.end());
  right.insert(right.end(), more.right.begin(), more.right.end());
}

HostedPlugin::HostedPlugin(EntryFunction entry) : effect(entry(&Callback)) {
  if (effect == nullptr || effect->magic != kEffectMagic) throw std::runtime_error("no instance");
  effect->hostData = this;
}

HostedPlugin::HostedPlugin(EntryFunction entry, double rate, int framesPerBlock)
    : HostedPlugin(entry) {
  blockSize = framesPerBlock;
  // By now the delegated constructor has finished, so if a later step throws, the destructor still
  // runs and closes the plug-in.
  Ask(kOpen);
  SetSampleRate(rate);
  Ask(kSetBlockSize, 0, blockSize);
  Ask(kSwitchOnOff, 0, 1);
}

void HostedPlugin::Close() {
  // The exchange leaves null behind, so a second call, such as the destructor's, does nothing. The
  // other methods use `effect` unchecked and must not follow.
  if (Effect* closing = std::exchange(effect, nullptr)) {
    closing->dispatch(closing, kClose, 0, 0, nullptr, 0.0F);
  }
}

intptr_t HostedPlugin::Callback(Effect* effect, int32_t request, int32_t index, intptr_t value,
                                void* /*pointer*/, float option) {
  // Answered before the record is touched, because a plug-in may ask for this inside its entry
  // function, when `hostData` is not yet set.
  if (request == kGetHostVersion) return kInterfaceVersion;
  auto& self = *static_cast<HostedPlugin*>(effect->hostData);
  if (request == kGetTime) {
    if (!self.time) return 0;
    // As in real hosts, the quarters are only for a plug-in that asks for them.
    if ((value & kQuartersValid) == 0) self.time->flags &= ~kQuartersValid;
    // The plug-in gets the address of the host's own copy, which holds good only while `time`
    // keeps a value.
    return std::bit_cast<intptr_t>(&*self.time);
  }

  const Notice notice{request, index, value, option};
  self.notices.push_back(notice);
  // The handler gets the local copy, so it may clear or extend `notices` without losing its
  // argument.
  if (self.onNotice) self.onNotice(notice);
  return 1;
}

intptr_t HostedPlugin::Ask(int32_t request, int32_t index, intptr_t value, void* pointer,
                           float option) const {
  return effect->dispatch(effect, request, index, value, pointer, option);
}

std::string HostedPlugin::AskText(int32_t request, int32_t index) const {
  std::array<char, 512> text{};
  Ask(request, index, 0, text.data());
  return text.data();
}

void HostedPlugin::SetSampleRate(double rate) const {
  Ask(kSetSampleRate, 0, 0, nullptr, static_cast<float>(rate));
}

void HostedPlugin::Set(std::string_view name, std::string text) const {
  // Searching from the end makes the last of several equal names win: with A, B, A, the name A
  // gives index 2.
  int index = effect->paramCount - 1;
  while (index >= 0 && AskText(kGetParamName, index) != name) --index;
  if (index < 0) throw std::invalid_argument("no parameter " + std::string(name));
  Ask(kSetParamFromText, index, 0, text.data());
}

Bytes HostedPlugin::Chunk(ChunkIndex index) const {
  uint8_t* data = nullptr;
  const intptr_t size = Ask(kGetChunk, index, 0, &data);
  // The plug-in has pointed `data` at its own memory, so the bytes are copied out here.
  return {data, data + size};
}

bool HostedPlugin::SetChunk(ChunkIndex index, Bytes chunk) const {
  return Ask(kSetChunk, index, std::ssize(chunk), chunk.data()) == 1;
}

void HostedPlugin::SetRow(int row, std::string_view steps) const {
  SongState state = State();
  state.SetRow(row, steps);
  SetState(state);
}

void HostedPlugin::SendMidi(int32_t offset, uint8_t status, uint8_t data1, uint8_t data2) const {
  MidiEvent event{kMidiEventType, sizeof event, offset, 0, 0, 0, {status, data1, data2, 0}, {}};
  // The pointer directly after the header forms an event list of length one. Both locals live only
  // until the call returns.
  struct {
    EventList header;
    MidiEvent* first;
  } list{{.count = 1, .reserved = 0}, &event};
  Ask(kProcessEvents, 0, 0, &list);
}

void HostedPlugin::RenderBlock(double* left, double* right, int frames) {
  std::array<double*, 2> outputs{};
  outputs[0] = left;
  outputs[1] = right;
  effect->processDouble(effect, nullptr, outputs.data(), frames);
  // Moved on only after the block, so that during it the plug-in reads the position of the first
  // frame.
  if (time && (time->flags & kPlaying) != 0) time->samplePosition += frames;
}

Stereo HostedPlugin::Render(int frames) {
  Stereo sound{std::vector<double>(frames), std::vector<double>(frames)};
  // The last block may be shorter: 600 frames at a block size of 256 give 256, 256 and 88. The
  // block size must be positive, or the loop never ends.
  for (int done = 0; done < frames; done += blockSize) {
    RenderBlock(&sound.left[done], &sound.right[done], std::min(blockSize, frames - done));
  }
  return sound;
}

}  // namespace brevond::host
