#pragma once

#include <atomic>
#include <bit>
#include <cstdint>
#include <vector>

namespace brevond {

/// The indices that have changed since one consumer thread last looked. It never fills up, locks
/// or allocates, and whatever was written before a mark is visible to the consumer.
class ChangeSet {
 public:
  explicit ChangeSet(int count) : words((count + kBitsPerWord - 1) / kBitsPerWord) {}

  /// [any thread]
  void Mark(int index) {
    const uint64_t bit = uint64_t{1} << (index % kBitsPerWord);
    words[index / kBitsPerWord].fetch_or(bit, std::memory_order_release);
  }

  /// [consumer] Unmarks every marked index and visits it, in ascending order.
  void Drain(const auto& visit) {
    int firstIndex = 0;
    for (std::atomic<uint64_t>& word : words) {
      if (word.load(std::memory_order_relaxed) != 0) {
        uint64_t bits = word.exchange(0, std::memory_order_acquire);
        for (; bits != 0; bits &= bits - 1) visit(firstIndex + std::countr_zero(bits));
      }
      firstIndex += kBitsPerWord;
    }
  }

 private:
  static constexpr int kBitsPerWord = 64;

  std::vector<std::atomic<uint64_t>> words;
};

}  // namespace brevond
