#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace brevond {

/// A lock-free queue of fixed capacity from one producer thread to one consumer thread.
template <typename T>
class SpscRing {
 public:
  explicit SpscRing(size_t capacity) : slots(capacity + 1) {}

  /// [producer] A full ring drops the value: false.
  bool TryPush(const T& value) {
    const size_t index = writeIndex.load(std::memory_order_relaxed);
    if (After(index) == readIndex.load(std::memory_order_acquire)) return false;
    slots[index] = value;
    writeIndex.store(After(index), std::memory_order_release);
    return true;
  }

  /// [consumer] Takes the oldest value; false if there is none.
  bool TryPop(T& value) {
    const size_t index = readIndex.load(std::memory_order_relaxed);
    if (index == writeIndex.load(std::memory_order_acquire)) return false;
    value = slots[index];
    readIndex.store(After(index), std::memory_order_release);
    return true;
  }

 private:
  size_t After(size_t index) const { return index + 1 == slots.size() ? 0 : index + 1; }

  std::vector<T> slots;
  std::atomic<size_t> writeIndex = 0;
  std::atomic<size_t> readIndex = 0;
};

}  // namespace brevond
