#pragma once

#include "tools/host/hosted_plugin.h"

namespace brevond::test {

using namespace host;

/// The entry of the plug-in under test.
vst2::EntryFunction Entry();

}  // namespace brevond::test
