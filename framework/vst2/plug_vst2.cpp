/*
 * Connects an instrument to the function table through which a VST 2 host drives it. The
 * constructor fills the effect record; the host then calls its static functions, which find the
 * object again through the record's instance pointer. Requests run from Dispatch to Answer and,
 * for parameters, on to AnswerForParam, while audio runs through Process, which renders doubles
 * into scratch and converts them for the host. Calls in the other direction all leave through
 * CallHost. The close request deletes the object, so nothing may use the record after it.
 */
#include "framework/vst2/plug_vst2.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "framework/graphics/graphics.h"
#include "framework/plugin/denormal_guard.h"
#include "framework/vst2/answers.h"

namespace brevond {
namespace {

using namespace vst2;

// The longest piece rendered at once, and so the length of each output's part of the scratch
// buffer.
constexpr int kScratchFrames = 512;
constexpr double kLowestRate = 1e3;
constexpr double kHighestRate = 1e6;
constexpr intptr_t kLargestInt = std::numeric_limits<int32_t>::max();
constexpr intptr_t kMidiChannels = 16;

IPlugVST2* InstanceOf(Effect* record) {
  return record != nullptr ? static_cast<IPlugVST2*>(record->instance) : nullptr;
}

// Index 0 means the whole bank; every other index means the single program.
ChunkForm FormOf(int32_t index) { return index == 0 ? ChunkForm::kBank : ChunkForm::kProgram; }

}  // namespace

IPlugVST2::IPlugVST2(HostCallback host, const PluginDescription& pluginDescription)
    : IPlugAPIBase(pluginDescription),
      hostCallback(host),
      scratch(static_cast<size_t>(pluginDescription.channelLayout.outputs) * kScratchFrames) {
  // Splits one allocation into a run per output: two outputs give 1024 doubles, with channels
  // starting at 0 and 512. The pointers stay valid only as long as scratch is never resized.
  for (size_t start = 0; start < scratch.size(); start += kScratchFrames) {
    scratchChannels.push_back(&scratch[start]);
  }
  effect.magic = kEffectMagic;
  effect.dispatch = &Dispatch;
  effect.setParameter = &SetParameter;
  effect.getParameter = &GetParameter;
  effect.processAdding = &Process<float, Output::kAdd>;
  effect.processFloat = &Process<float, Output::kReplace>;
  effect.processDouble = &Process<double, Output::kReplace>;
  // The host is shown at least one program, even when there are no presets. HasProgram still goes
  // by the real count, so with no presets a request for program 0 is answered with 0.
  effect.programCount = std::max(pluginDescription.presetCount, 1);
  effect.paramCount = pluginDescription.paramCount;
  effect.inputCount = pluginDescription.channelLayout.inputs;
  effect.outputCount = pluginDescription.channelLayout.outputs;
  effect.flags = FlagsOf(pluginDescription);
  effect.latency = pluginDescription.latency;
  effect.ioRatio = 1.0F;
  effect.instance = this;
  effect.uniqueId = pluginDescription.uniqueId;
  effect.version = DecimalVersionOf(pluginDescription);
}

intptr_t IPlugVST2::Dispatch(Effect* record, int32_t request, int32_t index, intptr_t value,
                             void* pointer, float option) noexcept {
  try {
    IPlugVST2* self = InstanceOf(record);
    return self != nullptr ? self->Answer(request, index, value, pointer, option) : 0;
  } catch (...) {
    // The caller is the host's code, which an exception must not reach. A failed request looks
    // like one that was not answered.
    return 0;
  }
}

intptr_t IPlugVST2::Answer(int32_t request, int32_t index, intptr_t value, void* pointer,
                           float option) {
  switch (request) {
    case kOpen: return Open();
    case kClose: return Close();
    case kSetSampleRate: return SetSampleRate(option);
    case kSetBlockSize: return SetBlockSize(value);
    case kSwitchOnOff: return SwitchOnOff(value != 0);
    // Nothing needs to change, because the record offers float and double processing side by side
    // and Process renders in double for both.
    case kSetPrecision: return 1;
    case kProcessEvents: return ProcessEvents(static_cast<const EventList*>(pointer));

    case kSetProgram: return SetProgram(value);
    case kGetProgram: return CurrentPreset();
    case kSetProgramName: return SetProgramName(pointer);
    case kGetProgramName: return GetProgramName(CurrentPreset(), pointer);
    case kGetProgramNameAt: return GetProgramName(index, pointer);
    case kGetChunk: return GetChunk(index, static_cast<void**>(pointer));
    case kSetChunk: return SetChunk(index, pointer, value);

    case kGetEditorRect: return GetEditorRect(static_cast<Rect**>(pointer));
    case kOpenEditor: return ShowEditor(pointer);
    case kCloseEditor: return HideEditor();

    case kIdentify: return kIdentity;
    case kGetInterfaceVersion: return kInterfaceVersion;
    case kGetCategory: return CategoryOf(Description());
    case kGetEffectName: return CopyText(Description().pluginName, pointer, kEffectNameSize);
    case kGetVendorName: return CopyText(Description().makerName, pointer, kVendorTextSize);
    case kGetProductName: return CopyText(Description().productName, pointer, kVendorTextSize);
    case kGetVendorVersion: return DecimalVersionOf(Description());
    case kCanDo: return CanDo(Description(), HostText(pointer));
    case kGetOutputProperties: return DescribeOutput(Description(), index, pointer);
    case kGetMidiInputChannels: return Description().midiIn ? kMidiChannels : 0;

    // Parameter requests end up here together with unknown ones. The index is checked once for all
    // of them, so AnswerForParam can use it without a test of its own.
    default: return HasParam(index) ? AnswerForParam(request, index, pointer) : 0;
  }
}

intptr_t IPlugVST2::AnswerForParam(int32_t request, int32_t index, void* pointer) {
  const IParam& param = ParamAt(index);
  switch (request) {
    case kGetParamName: return CopyText(param.Name(), pointer, kParamTextSize);
    case kGetParamLabel: return CopyText(param.DisplayLabel(), pointer, kParamTextSize);
    case kGetParamDisplay:
      return CopyText(param.FormatValue(param.Value()), pointer, kParamTextSize);
    case kGetParamProperties: return DescribeParam(param, pointer);
    // The flag forbids automation, so the answer is its inverse.
    case kCanAutomate: return (param.Info().flags & ParamFlagNoAutomation) == 0 ? 1 : 0;
    case kSetParamFromText:
      // Without a text, the host is asking whether texts are understood.
      if (pointer != nullptr) SetParamFromHost(index, param.ParseText(HostText(pointer)));
      return 1;
    default: return 0;
  }
}

intptr_t IPlugVST2::Open() {
  AnnounceAllParams();
  return 0;
}

intptr_t IPlugVST2::Close() {
  // Both call the plug-in's hooks, so they must end while it is still whole.
  StopIdleTimer();
  CloseEditor();
  // Requires that the instance was made with new. Answer and Dispatch merely hand the result on
  // afterwards and touch no member.
  delete this;
  return 1;
}

intptr_t IPlugVST2::SetSampleRate(double rate) {
  // Written as a negated range so that NaN, which fails every comparison, is refused too. Both
  // limits are allowed.
  if (!(rate >= kLowestRate && rate <= kHighestRate)) return 0;
  sampleRate = rate;
  OnAudioReset();
  return 1;
}

intptr_t IPlugVST2::SetBlockSize(intptr_t frames) {
  if (frames < 1) return 0;
  // Limits the 64-bit value before narrowing it: 2147483648 becomes 2147483647 instead of a
  // negative size.
  blockSize = static_cast<int>(std::min(frames, kLargestInt));
  OnAudioReset();
  return 1;
}

intptr_t IPlugVST2::SwitchOnOff(bool on) {
  // Only switching off resets the audio state; switching on leaves it as it is.
  if (!on) OnAudioReset();
  return 0;
}

intptr_t IPlugVST2::ProcessEvents(const EventList* events) {
  if (events == nullptr) return 0;
  // Adding 1 steps over the whole 16-byte header to the array of pointers behind it.
  const auto* list = reinterpret_cast<const MidiEvent* const*>(events + 1);
  for (int32_t i = 0; i < events->count; ++i) {
    const MidiEvent* event = list[i];
    // A missing event or one of another type is skipped, and the rest of the list is still read.
    // Only the first four fields may be relied on before the type is known.
    if (event == nullptr || event->type != kMidiEventType) continue;
    OnMidiInput({event->offset, event->bytes[0], event->bytes[1], event->bytes[2]});
  }
  return 1;
}

// One body serves the adding, float and double functions of the record. It fetches the host's time
// once per call, then alternates between rendering a piece and copying it out.
template <typename Sample, IPlugVST2::Output kOutput>
void IPlugVST2::Process(Effect* record, Sample** /*inputs*/, Sample** outputs,
                        int32_t frames) noexcept {
  IPlugVST2* self = InstanceOf(record);
  if (self == nullptr || outputs == nullptr || frames <= 0) return;
  // The value tells the host which fields are wanted. Its answer is the address of a TimeInfo as
  // an integer; 0, also the result without a callback, becomes a null pointer, for which
  // ReadTransport returns defaults.
  const intptr_t time = self->CallHost(kGetTime, 0, kQuartersValid | kTempoValid | kLoopValid);
  self->transport = ReadTransport(std::bit_cast<const TimeInfo*>(time));

  // A tiny double makes a denormal float, which would slow down whatever comes after us.
  const DenormalGuard denormalGuard;
  // A call for 1200 frames is rendered as 512, 512 and 176, with framesDone at 0, 512 and 1024.
  // The time record describes the start of the call, so framesDone tells the later pieces how far
  // they are from it.
  for (int done = 0; done < frames;) {
    const int count = std::min(frames - done, kScratchFrames);
    self->transport.framesDone = done;
    self->RenderBlock(nullptr, self->scratchChannels.data(), count);
    for (size_t channel = 0; channel < self->scratchChannels.size(); ++channel) {
      // The host may leave out an output. It has been rendered with the others and is just not
      // copied.
      if (outputs[channel] == nullptr) continue;
      const double* from = self->scratchChannels[channel];
      Sample* to = outputs[channel] + done;
      for (int i = 0; i < count; ++i) {
        // Adding sums in double and rounds once, when the result is narrowed to the host's type.
        to[i] = static_cast<Sample>(kOutput == Output::kAdd ? to[i] + from[i] : from[i]);
      }
    }
    done += count;
  }
}

void IPlugVST2::SetParameter(Effect* record, int32_t index, float normalised) noexcept {
  IPlugVST2* self = InstanceOf(record);
  if (self == nullptr || !self->HasParam(index)) return;
  self->SetParamFromHost(index, self->ParamAt(index).FromUnit(normalised));
}

float IPlugVST2::GetParameter(Effect* record, int32_t index) noexcept {
  const IPlugVST2* self = InstanceOf(record);
  if (self == nullptr || !self->HasParam(index)) return 0.0F;
  return static_cast<float>(self->ParamAt(index).UnitValue());
}

intptr_t IPlugVST2::SetProgram(intptr_t index) {
  if (!HasProgram(index)) return 0;
  // The cast loses nothing, as HasProgram has limited the index to the preset count, which also
  // guards the slot lookup.
  LoadPresetSlot(static_cast<int>(index));
  AnnounceStateLoaded();
  return 0;
}

intptr_t IPlugVST2::SetProgramName(const void* name) {
  if (name != nullptr) RenameCurrentPreset(HostText(name));
  return 0;
}

intptr_t IPlugVST2::GetProgramName(int32_t index, void* buffer) const {
  return HasProgram(index) ? CopyText(PresetName(index), buffer, kProgramNameSize) : 0;
}

intptr_t IPlugVST2::GetChunk(int32_t index, void** data) {
  const ChunkForm form = FormOf(index);
  // Each form has its own buffer, so writing a program does not disturb bank bytes that the host
  // was lent earlier. Another request for the same form reuses its buffer.
  ChunkBuffer& chunk = form == ChunkForm::kBank ? bankChunk : programChunk;
  if (data == nullptr || !WriteChunk(form, chunk)) return 0;
  *data = chunk.Data();
  return std::ssize(chunk.Bytes());
}

intptr_t IPlugVST2::SetChunk(int32_t index, const void* data, intptr_t size) {
  // The size is checked while still signed; a negative one would become enormous in the cast to
  // size_t.
  if (data == nullptr || size < 0 || size > kLargestInt) return 0;
  // A buffer of its own, because a host may hand back the very bytes that GetChunk lent it.
  ChunkBuffer chunk;
  chunk.AppendBytes({static_cast<const std::byte*>(data), static_cast<size_t>(size)});
  // The announcement follows whether or not the chunk was read completely. Only the answer to the
  // host depends on that.
  const bool complete = ReadChunk(FormOf(index), chunk);
  AnnounceStateLoaded();
  return complete ? 1 : 0;
}

intptr_t IPlugVST2::GetEditorRect(Rect** rect) {
  if (rect == nullptr || !Description().hasEditor) return 0;
  const IGraphics* open = Graphics();
  // An open editor reports its present window size, a closed one the size in the description. Top
  // and left stay 0, so right and bottom are the width and height.
  editorRect.right = static_cast<int16_t>(open ? open->WindowWidth() : Description().editorWidth);
  editorRect.bottom =
      static_cast<int16_t>(open ? open->WindowHeight() : Description().editorHeight);
  *rect = &editorRect;
  return 1;
}

intptr_t IPlugVST2::ShowEditor(void* parentWindow) {
  if (parentWindow == nullptr) return 0;
  // Some hosts create their instances on a loading thread, where the idle timer never ran. What has
  // piled up since is not for this editor.
  AdoptUiThread();
  PumpEditorQueues();
  return OpenEditor(parentWindow) ? 1 : 0;
}

intptr_t IPlugVST2::HideEditor() {
  CloseEditor();
  return 1;
}

void IPlugVST2::ReportParamToHost(int index, double normalised) {
  // The value travels in the float argument, and the integer one stays 0.
  CallHost(kAutomate, index, 0, static_cast<float>(normalised));
}

intptr_t IPlugVST2::CallHost(HostRequest request, int32_t index, intptr_t value, float option) {
  // The record's address tells the host which instance is calling. Without a callback the result
  // is 0, just as if the host had declined.
  return hostCallback != nullptr ? hostCallback(&effect, request, index, value, nullptr, option)
                                 : 0;
}

}  // namespace brevond
