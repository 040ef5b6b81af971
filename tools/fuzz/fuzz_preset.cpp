// Any bytes as a preset file: the reader may only hand over numbers and cells that can be used.
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "editor/preset_file.h"
#include "engine/drumcomputer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brevond;
  static Drumcomputer plugin(nullptr);

  const auto applyParam = [](int index, double value) {
    plugin.SetParamFromEditor(index, value);
    if (!std::isfinite(plugin.ParamAt(index).UnitValue())) std::abort();
  };
  const auto applyCell = [](const StepMessage& cell) {
    if (!IsCell(cell.row, cell.step)) std::abort();
  };
  std::istringstream text(std::string(data, data + size));
  ReadPreset(text, plugin, applyParam, applyCell);
  return 0;
}
