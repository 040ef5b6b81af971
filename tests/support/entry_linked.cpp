/*
 * Hands out the entry linked into the test program, without a DLL.
 */
#include "engine/entry.h"
#include "tests/support/entry.h"

brevond::vst2::EntryFunction brevond::test::Entry() { return &VSTPluginMain; }
