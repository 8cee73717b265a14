#pragma once
// Something asynchronous code can wait for through AsyncTools; AsyncTools::Wait makes it
// co_await-able.
#include <functional>

namespace mg {

class Awaiter {
 public:
  virtual ~Awaiter() = default;
  /// The wait is already over: the caller goes on at once.
  virtual bool IsCompleted() const = 0;
  /// Arranges for `continuation` to run when the wait is over.
  virtual void OnCompleted(std::function<void()> continuation) = 0;
  void GetResult() const {}
};

}  // namespace mg
