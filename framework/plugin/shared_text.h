#pragma once

#include <mutex>
#include <string>
#include <utility>

namespace brevond {

/// A text that the editor and a host's loading or saving thread may both use. It locks, so it is
/// for [any thread] but the audio thread.
class SharedText {
 public:
  explicit SharedText(std::string initial) : text(std::move(initial)) {}

  std::string Get() const {
    const std::scoped_lock lock(mutex);
    return text;
  }

  void Set(std::string newText) {
    const std::scoped_lock lock(mutex);
    text = std::move(newText);
  }

 private:
  mutable std::mutex mutex;
  std::string text;
};

}  // namespace brevond
