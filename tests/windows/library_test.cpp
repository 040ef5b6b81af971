// The DLL as a file, and its sound next to that of the build on the real STK library.
#include <gtest/gtest.h>
#include <windows.h>

#include <bit>
#include <fstream>
#include <set>

#include "tests/support/sound.h"
#include "tests/support/tour.h"
#include "tools/host/plugin_library.h"

namespace brevond::test {
namespace {

// Reads the DLL as the loader has mapped it into memory, by following the offsets in its own
// headers.
class LibraryTest : public testing::Test {
 protected:
  template <typename T>
  const T* At(DWORD offset) const {
    // Offsets in a mapped image count from the module's base address, not from the start of the
    // file on disk.
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(module) + offset);
  }

  template <typename T>
  const T* Directory(int index) const {
    const auto* headers = At<IMAGE_NT_HEADERS64>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
    return At<T>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
  }

  // Must stay ahead of the module handle: members are initialised in the order of declaration, and
  // the handle can be found only once the DLL is loaded.
  host::PluginLibrary library{"BrevondDemo.dll"};
  HMODULE module = GetModuleHandleW(L"BrevondDemo.dll");
};

TEST_F(LibraryTest, ExportsItsTwoEntriesAndImportsOnlyWindows) {
  EXPECT_EQ(Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT)->NumberOfFunctions, 2U);
  // MAKEINTRESOURCEA passes an ordinal in place of a name. Ordinal 1 must lead to the same address
  // as VSTPluginMain, and ordinal 2 to the same as main.
  EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(1)), GetProcAddress(module, "VSTPluginMain"));
  EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(2)), GetProcAddress(module, "main"));

  // This program lies above 4 GB, so a callback pointer cut to 32 bits would crash here.
  ASSERT_GT(std::bit_cast<uintptr_t>(GetModuleHandleW(nullptr)), UINT32_MAX);
  host::HostedPlugin(library.Entry("main"), 44100).Render(64);

  std::set<std::string> imports;
  // The import table stores no count; a descriptor filled with zeros ends it.
  for (const auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
       import->Name != 0; ++import) {
    imports.insert(At<char>(import->Name));
  }
  EXPECT_EQ(imports, (std::set<std::string>{"GDI32.dll", "KERNEL32.dll", "SHELL32.dll",
                                            "USER32.dll", "comdlg32.dll", "msvcrt.dll"}));
}

TEST_F(LibraryTest, CarriesItsVersion) {
  // Without a version resource the size is 0, and the next call fails the test.
  std::vector<char> block(GetFileVersionInfoSizeW(L"BrevondDemo.dll", nullptr));
  ASSERT_TRUE(GetFileVersionInfoW(L"BrevondDemo.dll", 0, block.size(), block.data()));
  void* info = nullptr;
  UINT size = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &info, &size));
  // The upper 16 bits hold the major number and the lower 16 the minor one, so 0x10000 is 1.0.
  EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(info)->dwFileVersionMS, 0x10000U);
}

TEST_F(LibraryTest, SoundsLikeTheBuildOnTheRealStk) {
  const Samples heard = RenderTour(library.Entry());
  Samples native(heard.size());
  // The native render must hold at least as many samples as were heard here, or the read fails.
  std::ifstream file("../native/tour.f64", std::ios::binary);
  ASSERT_TRUE(file.read(reinterpret_cast<char*>(native.data()), native.size() * sizeof(double)))
      << "build the native preset first";
  // Rules out silence, since two silent renders would also agree.
  EXPECT_GT(Peak(heard), 0.3);
  EXPECT_LT(Distance(heard, native), kMinus100Decibels / 100);
}

}  // namespace
}  // namespace brevond::test
