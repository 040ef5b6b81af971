#pragma once

#include <optional>

#include "framework/plugin/midi_queue.h"

namespace brevond {

/// Where the host's transport stands at the start of its block.
struct TransportInfo {
  double tempo = 120.0;  ///< beats a minute; always positive
  double samplePosition = 0.0;
  std::optional<double> quarterPosition;
  double loopStartQuarter = -1.0;  ///< both -1 when the host gives no loop
  double loopEndQuarter = -1.0;
  bool playing = false;
  bool looping = false;
  /// A long block is rendered in pieces: the frames of it that came before this piece.
  int framesDone = 0;
};

/// The side of a plug-in that makes sound.
template <typename Sample>
class IPlugProcessor {
 public:
  virtual ~IPlugProcessor() = default;

  /// [audio thread] Fills every output with `frames` samples.
  virtual void RenderBlock(Sample** inputs, Sample** outputs, int frames) = 0;
  /// [audio thread] A message of the block that is rendered next.
  virtual void OnMidiInput(const MidiMessage& message) = 0;
  /// [while no block is rendered] The rate or the block size is set, or the plug-in switched off.
  virtual void OnAudioReset() = 0;

 protected:
  double sampleRate = 44100.0;  ///< Hz
  int blockSize = 512;          ///< the longest block that the host has announced
  TransportInfo transport;
};

}  // namespace brevond
