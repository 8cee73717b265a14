#pragma once
// Waits for a host operation, polled once per update.
#include <functional>
#include <memory>
#include <utility>

#include "core/async/Awaiter.h"
#include "platform/async/AsyncOperation.h"

namespace mg {

/// Continues in the first update that sees the operation done (at once if it is). Throws
/// std::logic_error before AsyncTools::Start().
class AsyncOperationAwaiter : public Awaiter {
 public:
  explicit AsyncOperationAwaiter(std::shared_ptr<const AsyncOperation> operation) : operation_(std::move(operation)) {}
  bool IsCompleted() const override { return operation_->IsDone(); }
  void OnCompleted(std::function<void()> continuation) override;

 private:
  std::shared_ptr<const AsyncOperation> operation_;
};

}  // namespace mg
