/*
 * Loads a plug-in through the POSIX dynamic loader and looks up its entry function.
 */
#include <dlfcn.h>

#include <bit>
#include <stdexcept>

#include "tools/host/plugin_library.h"

namespace brevond::host {

// RTLD_NOW resolves every undefined function at once, so a missing one fails here and not in a
// later call.
PluginLibrary::PluginLibrary(const std::filesystem::path& path)
    : handle(dlopen(absolute(path).c_str(), RTLD_NOW)) {
  if (handle == nullptr) throw std::runtime_error(dlerror());
}

PluginLibrary::~PluginLibrary() { dlclose(handle); }

vst2::EntryFunction PluginLibrary::Entry(const char* name) const {
  void* entry = dlsym(handle, name);
  if (entry == nullptr) throw std::runtime_error(dlerror());
  return std::bit_cast<vst2::EntryFunction>(entry);
}

}  // namespace brevond::host
