#pragma once
// Moves asynchronous code off the main thread.
#include <functional>

#include "core/async/Awaiter.h"

namespace mg {

/// Continues on a worker of the host's pool (at once when not on the main thread). Throws
/// std::logic_error before AsyncTools::Start().
class ThreadPoolContextAwaiter : public Awaiter {
 public:
  bool IsCompleted() const override;
  void OnCompleted(std::function<void()> continuation) override;
};

}  // namespace mg
