#include "core/async/AsyncOperationAwaiter.h"

#include "core/async/AsyncTools.h"

namespace mg {
namespace {

// Re-queues itself each update until the operation is done.
struct OperationCheck {
  std::shared_ptr<const AsyncOperation> operation;
  std::function<void()> continuation;
  NextFrameHelper* helper;
  void operator()() {
    if (operation->IsDone()) {
      continuation();
    } else {
      helper->Enqueue(*this);
    }
  }
};

}  // namespace

void AsyncOperationAwaiter::OnCompleted(std::function<void()> continuation) {
  NextFrameHelper* helper = &AsyncTools::HostNextFrame();
  helper->Enqueue(OperationCheck{operation_, std::move(continuation), helper});
}

}  // namespace mg
