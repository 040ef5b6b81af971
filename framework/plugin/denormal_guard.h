#pragma once

#include <xmmintrin.h>

namespace brevond {

/// While it lives, this thread treats denormal numbers as zero, so that a decayed tail costs no
/// more than a loud one.
class DenormalGuard {
 public:
  DenormalGuard() { _mm_setcsr(savedMode | kFlushToZero | kDenormalsAreZero); }
  ~DenormalGuard() { _mm_setcsr(savedMode); }
  DenormalGuard(const DenormalGuard&) = delete;
  DenormalGuard& operator=(const DenormalGuard&) = delete;

 private:
  static constexpr unsigned kFlushToZero = 0x8000;
  static constexpr unsigned kDenormalsAreZero = 0x0040;

  unsigned savedMode = _mm_getcsr();
};

}  // namespace brevond
