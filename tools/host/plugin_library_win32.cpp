/*
 * Loads a plug-in through the Windows loader and looks up its entry function, turning null results
 * into exceptions.
 */
#include <windows.h>

#include <bit>
#include <stdexcept>

#include "tools/host/plugin_library.h"

namespace brevond::host {

PluginLibrary::PluginLibrary(const std::filesystem::path& path)
    : handle(LoadLibraryW(absolute(path).c_str())) {
  if (handle == nullptr) throw std::runtime_error("cannot load " + path.string());
}

// Runs only for a completed constructor, so the handle is not null. Functions obtained from Entry
// must not be called afterwards.
PluginLibrary::~PluginLibrary() { FreeLibrary(static_cast<HMODULE>(handle)); }

vst2::EntryFunction PluginLibrary::Entry(const char* name) const {
  const FARPROC entry = GetProcAddress(static_cast<HMODULE>(handle), name);
  if (entry == nullptr) throw std::runtime_error(std::string("no export named ") + name);
  return std::bit_cast<vst2::EntryFunction>(entry);
}

}  // namespace brevond::host
