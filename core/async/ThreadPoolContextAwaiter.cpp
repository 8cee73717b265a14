#include "core/async/ThreadPoolContextAwaiter.h"

#include <utility>

#include "core/async/AsyncTools.h"

namespace mg {

bool ThreadPoolContextAwaiter::IsCompleted() const { return !AsyncTools::IsMainThread(); }

void ThreadPoolContextAwaiter::OnCompleted(std::function<void()> continuation) {
  AsyncTools::HostPool().Post(std::move(continuation));
}

}  // namespace mg
