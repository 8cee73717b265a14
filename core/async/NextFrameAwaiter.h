#pragma once
// Waits one update.
#include <functional>

#include "core/async/Awaiter.h"

namespace mg {

/// Continues at the next update. Throws std::logic_error before AsyncTools::Start().
class NextFrameAwaiter : public Awaiter {
 public:
  bool IsCompleted() const override { return false; }
  void OnCompleted(std::function<void()> continuation) override;
};

}  // namespace mg
