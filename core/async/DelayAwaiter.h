#pragma once
// A real-time wait on the host's timers (they ignore the time scale).
#include <functional>
#include <utility>

#include "core/async/Awaiter.h"
#include "platform/async/MainThreadDispatcher.h"

namespace mg {

/// Waits `seconds` (whole milliseconds, cut toward zero), resumed through the waiting thread's
/// main queue, or on a worker when it has none. Throws std::logic_error before AsyncTools::Start().
class DelayAwaiter : public Awaiter {
 public:
  DelayAwaiter(MainThreadTarget context, float seconds) : context_(std::move(context)), seconds_(seconds) {}
  bool IsCompleted() const override { return seconds_ <= 0.0f; }
  void OnCompleted(std::function<void()> continuation) override;
  int Milliseconds() const { return static_cast<int>(seconds_ * 1000.0f); }
  const MainThreadTarget& Context() const { return context_; }

 private:
  MainThreadTarget context_;
  float seconds_;
};

}  // namespace mg
