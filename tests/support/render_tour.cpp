// render_tour LIBRARY FILE: writes the tour as raw doubles.
#include <fstream>
#include <span>

#include "tests/support/tour.h"
#include "tools/host/plugin_library.h"

// Returns 2 for a wrong number of arguments, 1 if the file could not be written whole, and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const brevond::host::PluginLibrary library(argv[1]);
  const std::vector<double> samples = brevond::test::RenderTour(library.Entry("main"));
  const auto bytes = std::as_bytes(std::span(samples));
  std::ofstream file(argv[2], std::ios::binary);
  // A failed open leaves the stream failed through write and flush, so this single test covers all
  // three.
  return file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush() ? 0 : 1;
}
