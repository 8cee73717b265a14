#include "core/async/DelayAwaiter.h"

#include "core/async/AsyncTools.h"
#include "platform/lifetime/Lifetime.h"

namespace mg {

void DelayAwaiter::OnCompleted(std::function<void()> continuation) {
  Timers& timers = AsyncTools::HostTimers();
  ThreadPool* pool = &AsyncTools::HostPool();
  timers.After(Milliseconds() / 1000.0, LifetimeWatch::Forever(),
               [context = context_, pool, continuation = std::move(continuation)]() mutable {
                 // Timers fire on the main thread; hand the continuation to where it belongs.
                 if (context) {
                   context.Post(std::move(continuation));
                 } else {
                   pool->Post(std::move(continuation));
                 }
               });
}

}  // namespace mg
