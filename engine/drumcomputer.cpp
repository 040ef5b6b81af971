// Construction, and the triggers that it binds the grid to.
#include "engine/drumcomputer.h"

#include <algorithm>
#include <utility>

namespace brevond {
namespace {

/// A cell can hold any number. This keeps infinity out of the delay and the reverb.
constexpr double kHighestVelocity = 1000.0;

// An instrument with no audio inputs, a stereo output and MIDI input only. Hosts find a VST2
// plug-in again by its unique ID when they load a song, so that must not change.
PluginDescription Describe() {
  return {.paramCount = kParamCount,
          .presetCount = 1,
          .channelLayout = {.inputs = 0, .outputs = 2},
          .pluginName = "BrevondDemo",
          .productName = "",
          .makerName = "Talvexor Instruments",
          .vendorVersion = 0x10000,
          .uniqueId = FourCharId("TiBd"),
          .makerId = FourCharId("-TX-"),
          .latency = 0,
          .midiIn = true,
          .midiOut = false,
          .mpe = true,
          .stateChunks = true,
          .pluginType = PluginType::kInstrument,
          .hasEditor = platform::HasWindows(),
          .editorWidth = 1200,
          .editorHeight = 670,
          .bundleId = ""};
}

// Builds one sender for each index of the pack. Indexes 0 to 7 get the channel lamps' tags 21 to
// 28, and index 8 gets 29, the clip lamp.
template <int... kLamp>
auto MakeLampSenders(std::integer_sequence<int, kLamp...> /*lamps*/) {
  // The clip lamp is reached as one more channel, so its tag must follow directly on theirs.
  static_assert(kCtrlTagChannelLamp + kChannelCount == kCtrlTagClipLamp);
  return std::array{TriggerSender(kCtrlTagChannelLamp + kLamp)...};
}

}  // namespace

// In the order of Channel, because both the sequencer's rows and the MIDI notes use the channel
// number as the index.
const PerChannel<Drumcomputer::RowTrigger> Drumcomputer::kRowTriggers{
    &Drumcomputer::TriggerBD, &Drumcomputer::TriggerSD, &Drumcomputer::TriggerLT,
    &Drumcomputer::TriggerHT, &Drumcomputer::TriggerCH, &Drumcomputer::TriggerOH,
    &Drumcomputer::TriggerCL, &Drumcomputer::TriggerRS};

Drumcomputer::Drumcomputer(vst2::HostCallback host)
    : IPlugVST2(host, Describe()),
      triggerSenders(MakeLampSenders(std::make_integer_sequence<int, kClipLamp + 1>())) {
  // Comes first, since AnnounceAllParams at the end needs the parameters with their defaults.
  DefineParameters(*this);
  ApplyFixedSettings();
  InstallEditorHooks();
  for (int row = 0; row < kChannelCount; ++row) {
    // The row is captured by value because the loop variable is gone by the time a step plays.
    sequencer.BindRow(row, [this, row](double velocity) { (this->*kRowTriggers[row])(velocity); });
  }
  AnnounceAllParams();  // a host that renders before opening hears the defaults
}

// Values that no parameter controls, so setting them once is enough.
void Drumcomputer::ApplyFixedSettings() {
  bassDrum.SetFineTune(0.0);
  bassDrum.SetLevel(1.0);
  bassDrum.SetClickLevel(1.0);
  bassDrum.SetDecayMultiplier(0);
  bassDrum.SetTuneMode(0);
  bassDrum.SetClickMode(0);
  bassDrum.SetNote(0);
  bassDrum.SetClickBoost(0.0);
  lowTom.SetBaseFrequency(110.0);
  highTom.SetBaseFrequency(220.0);
  delayLeft.SetOutputMix(1.0);
  delayRight.SetOutputMix(1.0);
  // At 1.0 STK's reverb puts out the effect alone, without the dry signal.
  reverb.setEffectMix(1.0);
}

// The path that every hit takes, from the grid or from MIDI. The voice gets at most
// kHighestVelocity, so 5000 plays as 1000, and the channel's lamp is triggered only when the voice
// is.
void Drumcomputer::TriggerRow(Channel channel, auto& voice, double velocity) {
  // Written as a negation so that NaN, which fails every comparison, is turned away along with
  // zero and negative velocities.
  if (!(velocity > 0.0)) return;
  voice.Trigger(std::min(velocity, kHighestVelocity));
  triggerSenders[channel].Trigger();
}

void Drumcomputer::TriggerBD(double velocity) { TriggerRow(kBD, bassDrum, velocity); }
void Drumcomputer::TriggerSD(double velocity) { TriggerRow(kSD, snareDrum, velocity); }
void Drumcomputer::TriggerLT(double velocity) { TriggerRow(kLT, lowTom, velocity); }
void Drumcomputer::TriggerHT(double velocity) { TriggerRow(kHT, highTom, velocity); }
void Drumcomputer::TriggerCH(double velocity) { TriggerRow(kCH, closedHat, velocity); }
void Drumcomputer::TriggerOH(double velocity) { TriggerRow(kOH, openHat, velocity); }
void Drumcomputer::TriggerCL(double velocity) { TriggerRow(kCL, handClap, velocity); }
void Drumcomputer::TriggerRS(double velocity) { TriggerRow(kRS, rimShot, velocity); }

}  // namespace brevond
