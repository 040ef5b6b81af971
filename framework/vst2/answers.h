// Translations between the framework's types and the host's records. Those that fill a buffer of
// the host's return 1, or 0 if the host passed none.
#pragma once

#include <string_view>

#include "framework/plugin/param.h"
#include "framework/plugin/plugin_description.h"
#include "framework/plugin/processor.h"
#include "framework/vst2/abi.h"

namespace brevond::vst2 {

/// Cuts the text to fit, and writes nothing behind its terminator.
intptr_t CopyText(std::string_view text, void* buffer, size_t bufferSize);
/// A text of the host's, or as much of it as any request has use for.
std::string_view HostText(const void* text);

intptr_t DescribeParam(const IParam& param, void* properties);
intptr_t DescribeOutput(const PluginDescription& description, int index, void* properties);

int32_t FlagsOf(const PluginDescription& description);
/// 1.2.3 is 10203.
int32_t DecimalVersionOf(const PluginDescription& description);
Category CategoryOf(const PluginDescription& description);
CanDoAnswer CanDo(const PluginDescription& description, std::string_view ability);

/// Whatever the host leaves out, or gives an impossible value, keeps its default.
TransportInfo ReadTransport(const TimeInfo* time);

}  // namespace brevond::vst2
