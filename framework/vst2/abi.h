// The binary interface between a VST 2.4 host and a plug-in on 64-bit systems: the records, request
// numbers and flags that this plug-in uses, with every layout pinned.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brevond::vst2 {

struct Effect;

/// Requests travel in both directions in this form.
using RequestFunction = intptr_t (*)(Effect* effect, int32_t request, int32_t index, intptr_t value,
                                     void* pointer, float option);
using HostCallback = RequestFunction;
using EntryFunction = Effect* (*)(HostCallback host);
template <typename Sample>
using ProcessFunction = void (*)(Effect* effect, Sample** inputs, Sample** outputs, int32_t frames);

inline constexpr int32_t kEffectMagic = 0x56737450;
inline constexpr int32_t kIdentity = 0x4E764566;
inline constexpr int32_t kInterfaceVersion = 2400;

/// The record through which a host addresses one instance.
struct Effect {
  int32_t magic;
  RequestFunction dispatch;
  ProcessFunction<float> processAdding;
  void (*setParameter)(Effect* effect, int32_t index, float normalised);
  float (*getParameter)(Effect* effect, int32_t index);
  int32_t programCount;
  int32_t paramCount;
  int32_t inputCount;
  int32_t outputCount;
  int32_t flags;
  intptr_t reservedForHost[2];
  int32_t latency;
  int32_t unused[2];
  float ioRatio;
  void* instance;
  void* hostData;
  int32_t uniqueId;
  int32_t version;
  ProcessFunction<float> processFloat;
  ProcessFunction<double> processDouble;
  char reserved[56];
};
static_assert(offsetof(Effect, dispatch) == 8 && offsetof(Effect, getParameter) == 32);
static_assert(offsetof(Effect, programCount) == 40 && offsetof(Effect, flags) == 56);
static_assert(offsetof(Effect, latency) == 80 && offsetof(Effect, instance) == 96);
static_assert(offsetof(Effect, uniqueId) == 112 && offsetof(Effect, processFloat) == 120);
static_assert(offsetof(Effect, processDouble) == 128 && sizeof(Effect) == 192);

enum EffectFlags : int32_t {
  kHasEditor = 1 << 0,
  kProcessesFloat = 1 << 4,
  kStateIsChunk = 1 << 5,
  kIsInstrument = 1 << 8,
  kProcessesDouble = 1 << 12,
};

/// From the host to the plug-in.
enum PluginRequest : int32_t {
  kOpen = 0,
  kClose = 1,
  kSetProgram = 2,
  kGetProgram = 3,
  kSetProgramName = 4,
  kGetProgramName = 5,
  kGetParamLabel = 6,
  kGetParamDisplay = 7,
  kGetParamName = 8,
  kSetSampleRate = 10,
  kSetBlockSize = 11,
  kSwitchOnOff = 12,
  kGetEditorRect = 13,
  kOpenEditor = 14,
  kCloseEditor = 15,
  kIdentify = 22,
  kGetChunk = 23,
  kSetChunk = 24,
  kProcessEvents = 25,
  kCanAutomate = 26,
  kSetParamFromText = 27,
  kGetProgramNameAt = 29,
  kGetOutputProperties = 34,
  kGetCategory = 35,
  kGetEffectName = 45,
  kGetVendorName = 47,
  kGetProductName = 48,
  kGetVendorVersion = 49,
  kCanDo = 51,
  kGetParamProperties = 56,
  kGetInterfaceVersion = 58,
  kSetPrecision = 77,
  kGetMidiInputChannels = 78,
};

/// From the plug-in to the host.
enum HostRequest : int32_t {
  kAutomate = 0,
  kGetHostVersion = 1,
  kGetTime = 7,
  kResizeWindow = 15,
  kBeginEdit = 43,
  kEndEdit = 44,
};

enum Category : int32_t { kCategoryEffect = 1, kCategoryInstrument = 2 };
enum CanDoAnswer : int32_t { kNo = -1, kDontKnow = 0, kYes = 1 };

// The sizes of the host's text buffers, terminator included.
inline constexpr size_t kProgramNameSize = 24;
inline constexpr size_t kParamTextSize = 32;
inline constexpr size_t kEffectNameSize = 32;
inline constexpr size_t kVendorTextSize = 64;

struct Rect {
  int16_t top;
  int16_t left;
  int16_t bottom;
  int16_t right;
};
static_assert(sizeof(Rect) == 8);

inline constexpr int32_t kMidiEventType = 1;

/// Events of other types share the first four fields.
struct MidiEvent {
  int32_t type;
  int32_t size;
  int32_t offset;
  int32_t flags;
  int32_t noteLength;
  int32_t noteOffset;
  uint8_t bytes[4];
  uint8_t unused[4];
};
static_assert(offsetof(MidiEvent, offset) == 8 && offsetof(MidiEvent, bytes) == 24);
static_assert(sizeof(MidiEvent) == 32);

/// `count` pointers to events follow this header directly.
struct EventList {
  int32_t count;
  intptr_t reserved;
};
static_assert(sizeof(EventList) == 16);

struct TimeInfo {
  double samplePosition;
  double sampleRate;
  double systemNanoseconds;
  double quarterPosition;
  double tempo;
  double barStartQuarter;
  double loopStartQuarter;
  double loopEndQuarter;
  int32_t unused[5];
  int32_t flags;
};
static_assert(offsetof(TimeInfo, tempo) == 32 && offsetof(TimeInfo, loopStartQuarter) == 48);
static_assert(offsetof(TimeInfo, flags) == 84 && sizeof(TimeInfo) == 88);

enum TimeFlags : int32_t {
  kPlaying = 1 << 1,
  kLooping = 1 << 2,
  kQuartersValid = 1 << 9,
  kTempoValid = 1 << 10,
  kLoopValid = 1 << 12,
};

// These two records end with the last field that is answered. A reserved tail follows in most
// hosts, but not in all, so it must never be written.

struct PinProperties {
  char label[64];
  int32_t flags;
  int32_t arrangement;
  char shortLabel[8];
};
static_assert(offsetof(PinProperties, flags) == 64 && sizeof(PinProperties) == 80);

enum PinFlags : int32_t { kPinActive = 1 << 0, kPinStartsStereoPair = 1 << 1 };
inline constexpr int32_t kStereoArrangement = 1;

struct ParamProperties {
  float step;
  float smallStep;
  float largeStep;
  char label[64];
  int32_t flags;
  int32_t minimumInteger;
  int32_t maximumInteger;
  int32_t integerStep;
  int32_t largeIntegerStep;
  char shortLabel[8];
};
static_assert(offsetof(ParamProperties, flags) == 76);
static_assert(offsetof(ParamProperties, shortLabel) == 96 && sizeof(ParamProperties) == 104);

enum ParamPropertyFlags : int32_t {
  kIsSwitch = 1 << 0,
  kHasIntegerRange = 1 << 1,
  kHasFloatStep = 1 << 2,
  kHasIntegerStep = 1 << 3,
};

}  // namespace brevond::vst2
