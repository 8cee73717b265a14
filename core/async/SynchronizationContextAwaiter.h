#pragma once
// Moves asynchronous code onto one thread's main queue.
#include <functional>
#include <utility>

#include "core/async/Awaiter.h"
#include "platform/async/MainThreadDispatcher.h"

namespace mg {

/// Continues on `context` (at once when already there, or when there is none).
class SynchronizationContextAwaiter : public Awaiter {
 public:
  explicit SynchronizationContextAwaiter(MainThreadTarget context) : context_(std::move(context)) {}
  bool IsCompleted() const override;
  void OnCompleted(std::function<void()> continuation) override;

 private:
  MainThreadTarget context_;
};

}  // namespace mg
