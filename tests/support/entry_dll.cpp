/*
 * Hands out the DLL's entry; the static keeps the library object alive.
 */
#include "tests/support/entry.h"
#include "tools/host/plugin_library.h"

brevond::vst2::EntryFunction brevond::test::Entry() {
  static const PluginLibrary library("BrevondDemo.dll");
  return library.Entry();
}
