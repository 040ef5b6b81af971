#pragma once

#include <filesystem>

#include "framework/vst2/abi.h"

namespace brevond::host {

/// A plug-in's library, loaded for as long as this lives. Failures throw.
class PluginLibrary {
 public:
  explicit PluginLibrary(const std::filesystem::path& path);
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  vst2::EntryFunction Entry(const char* name = "VSTPluginMain") const;

 private:
  void* handle;
};

}  // namespace brevond::host
