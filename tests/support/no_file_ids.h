#pragma once

#include <windows.h>

#include <utility>

/// The entry of this program's import table through which it calls the function.
extern "C" decltype(&GetFileInformationByHandle) __imp_GetFileInformationByHandle;

namespace brevond::test {

/// While this lives, every file has the index 0, as on many network drives.
class NoFileIds {
 public:
  NoFileIds() {
    DWORD protection = 0;
    VirtualProtect(&__imp_GetFileInformationByHandle, sizeof real, PAGE_READWRITE, &protection);
    real = std::exchange(__imp_GetFileInformationByHandle, &WithoutIndex);
  }
  ~NoFileIds() { __imp_GetFileInformationByHandle = real; }
  NoFileIds(const NoFileIds&) = delete;
  NoFileIds& operator=(const NoFileIds&) = delete;

 private:
  static BOOL WINAPI WithoutIndex(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
    const BOOL result = real(file, information);
    information->nFileIndexHigh = information->nFileIndexLow = 0;
    return result;
  }

  static inline decltype(&GetFileInformationByHandle) real = nullptr;
};

}  // namespace brevond::test
