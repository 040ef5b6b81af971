/*
 * Turns the framework's descriptions into the records, flags and numbers a host asks for, and the
 * host's time record into a TransportInfo. The functions keep no state, so they can be called in
 * any order. Texts for the host go through CopyText, and the two Describe functions clear the
 * whole record before they fill it, so a field left alone reads as zero.
 */
#include "framework/vst2/answers.h"

#include <cmath>
#include <cstring>
#include <string>

namespace brevond::vst2 {

intptr_t CopyText(std::string_view text, void* buffer, size_t bufferSize) {
  if (buffer == nullptr) return 0;
  auto* characters = static_cast<char*>(buffer);
  // copy() returns how many characters it took, which is where the terminator belongs. With 8
  // bytes, "Resonance" becomes "Resonan" and a terminator. The size must be at least 1, because 0
  // - 1 would wrap around to a huge limit.
  characters[text.copy(characters, bufferSize - 1)] = '\0';
  return 1;
}

std::string_view HostText(const void* text) {
  constexpr size_t kLongestText = 255;
  if (text == nullptr) return {};
  const auto* characters = static_cast<const char*>(text);
  // The view points into the host's own memory, so it must be used up before the request returns.
  // The limit ends the search if no terminator turns up.
  return {characters, strnlen(characters, kLongestText)};
}

intptr_t DescribeParam(const IParam& param, void* properties) {
  if (properties == nullptr) return 0;
  ParamProperties& out = *static_cast<ParamProperties*>(properties) = {};
  CopyText(param.Name(), out.label, sizeof out.label);
  CopyText(param.Name(), out.shortLabel, sizeof out.shortLabel);
  if (param.Kind() == ParamKind::kBool) {
    out.flags = kIsSwitch;
  } else if (param.Kind() == ParamKind::kDouble) {
    out.flags = kHasFloatStep;
    out.step = out.smallStep = out.largeStep = static_cast<float>(param.Info().step);
  } else {
    out.flags = kHasIntegerRange | kHasIntegerStep;
    out.minimumInteger = static_cast<int32_t>(param.Info().minimum);
    out.maximumInteger = static_cast<int32_t>(param.Info().maximum);
    out.integerStep = out.largeIntegerStep = 1;
  }
  return 1;
}

intptr_t DescribeOutput(const PluginDescription& description, int index, void* properties) {
  if (properties == nullptr || index < 0 || index >= description.channelLayout.outputs) return 0;
  PinProperties& out = *static_cast<PinProperties*>(properties) = {};
  const std::string number = std::to_string(index + 1);
  CopyText("Output " + number, out.label, sizeof out.label);
  CopyText("Out " + number, out.shortLabel, sizeof out.shortLabel);
  // Even indices start a pair: output 0 gets both flags (3), output 1 only the active one (1).
  out.flags = kPinActive | (index % 2 == 0 ? kPinStartsStereoPair : 0);
  out.arrangement = kStereoArrangement;
  return 1;
}

int32_t FlagsOf(const PluginDescription& description) {
  return kProcessesFloat | kProcessesDouble | (description.hasEditor ? kHasEditor : 0) |
         (description.stateChunks ? kStateIsChunk : 0) |
         (description.pluginType == PluginType::kInstrument ? kIsInstrument : 0);
}

int32_t DecimalVersionOf(const PluginDescription& description) {
  const int32_t packed = description.vendorVersion;
  // The packed form holds the major number above bit 16 and a byte each for the other two:
  // 0x010203 gives 10000 + 200 + 3 = 10203.
  return (packed >> 16) * 10000 + (packed >> 8 & 0xFF) * 100 + (packed & 0xFF);
}

Category CategoryOf(const PluginDescription& description) {
  return description.pluginType == PluginType::kInstrument ? kCategoryInstrument : kCategoryEffect;
}

CanDoAnswer CanDo(const PluginDescription& description, std::string_view ability) {
  if (ability == "receiveVstEvents" || ability == "receiveVstMidiEvent") {
    return description.midiIn ? kYes : kNo;
  }
  if (ability == "sendVstEvents" || ability == "sendVstMidiEvent") {
    return description.midiOut ? kYes : kNo;
  }
  // An ability that is not known here is answered with "don't know" rather than a plain no.
  return ability == "receiveVstTimeInfo" ? kYes : kDontKnow;
}

TransportInfo ReadTransport(const TimeInfo* time) {
  TransportInfo transport;
  if (time == nullptr || !std::isfinite(time->samplePosition)) return transport;
  const auto has = [time](TimeFlags flag) { return (time->flags & flag) != 0; };

  transport.samplePosition = time->samplePosition;
  transport.playing = has(kPlaying);
  transport.looping = has(kLooping);
  if (has(kQuartersValid) && std::isfinite(time->quarterPosition)) {
    transport.quarterPosition = time->quarterPosition;
  }
  // The comparison turns away NaN, zero and negative tempos; infinity passes it and needs the
  // second test.
  if (has(kTempoValid) && time->tempo > 0.0 && std::isfinite(time->tempo)) {
    transport.tempo = time->tempo;
  }
  // One subtraction tests both ends, since NaN or infinity in either makes the difference
  // non-finite. The ends are taken together or not at all.
  if (has(kLoopValid) && std::isfinite(time->loopEndQuarter - time->loopStartQuarter)) {
    transport.loopStartQuarter = time->loopStartQuarter;
    transport.loopEndQuarter = time->loopEndQuarter;
  }
  return transport;
}

}  // namespace brevond::vst2
