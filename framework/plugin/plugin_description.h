#pragma once

#include <cstdint>
#include <string_view>

namespace brevond {

/// Four characters packed with the first in the most significant byte.
constexpr int32_t FourCharId(std::string_view id) {
  return id[0] << 24 | id[1] << 16 | id[2] << 8 | id[3];
}

enum class PluginType { kEffect, kInstrument };

struct ChannelLayout {
  int inputs;
  int outputs;
};

/// What a plug-in tells the framework about itself. The texts must be constants.
struct PluginDescription {
  int32_t paramCount;
  int32_t presetCount;
  ChannelLayout channelLayout;
  std::string_view pluginName;
  std::string_view productName;
  std::string_view makerName;
  int32_t vendorVersion;  ///< 0xMMMMmmbb: major, minor and bugfix
  int32_t uniqueId;
  int32_t makerId;
  int32_t latency;  ///< samples
  bool midiIn;
  bool midiOut;
  bool mpe;
  bool stateChunks;
  PluginType pluginType;
  bool hasEditor;
  int32_t editorWidth;  ///< pixels at scale 1
  int32_t editorHeight;
  std::string_view bundleId;
};

}  // namespace brevond
