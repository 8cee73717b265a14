#include "core/async/NextFrameAwaiter.h"

#include <utility>

#include "core/async/AsyncTools.h"

namespace mg {

void NextFrameAwaiter::OnCompleted(std::function<void()> continuation) {
  AsyncTools::HostNextFrame().Enqueue(std::move(continuation));
}

}  // namespace mg
