#include "core/async/SynchronizationContextAwaiter.h"

namespace mg {

bool SynchronizationContextAwaiter::IsCompleted() const {
  return !context_ || context_ == MainThreadTarget::Current();
}

void SynchronizationContextAwaiter::OnCompleted(std::function<void()> continuation) {
  context_.Post(std::move(continuation));
}

}  // namespace mg
