#pragma once

#include "framework/vst2/abi.h"

/// Creates one independent instance, or returns null. The library also exports it as "main".
extern "C" brevond::vst2::Effect* VSTPluginMain(brevond::vst2::HostCallback host) noexcept;
