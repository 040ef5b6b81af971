/*
 * Creates an instance for the host and turns any exception into null, because none may leave a
 * noexcept function.
 */
#include "engine/entry.h"

#include <memory>

#include "engine/drumcomputer.h"

brevond::vst2::Effect* VSTPluginMain(brevond::vst2::HostCallback host) noexcept {
  try {
    auto instance = std::make_unique<brevond::Drumcomputer>(host);
    instance->FillEmptyPresets();
    return instance.release()->EffectRecord();
  } catch (...) {
    return nullptr;
  }
}
