#include "core/helpers/TimerExtensions.h"

#include "core/async/AsyncTools.h"

namespace mg::Extensions {

void CallWithDelay(std::function<void()> method, float delay) {
  CallWithDelay(std::move(method), static_cast<int>(delay));
}

void CallWithDelay(std::function<void()> method, int delayMillis) {
  ThreadPool* pool = &AsyncTools::HostPool();
  AsyncTools::HostTimers().After(delayMillis / 1000.0, LifetimeWatch::Forever(),
                                 [pool, method = std::move(method)] { pool->Post(method); });
}

Routine NextFrameCoroutine(std::function<void()> action) {
  co_await NextUpdate{};
  if (action) action();
}

RoutineHandle ExecuteInNextFrame(RoutineRunner& runner, LifetimeWatch owner, std::function<void()> action) {
  return runner.Start(std::move(owner), NextFrameCoroutine(std::move(action)));
}

Routine PeriodicalCoroutine(LifetimeWatch object, std::function<void()> action, float delay) {
  while (object.Alive()) {
    if (action) action();
    co_await WaitSeconds{delay};
  }
}

RoutineHandle ExecutePeriodically(RoutineRunner& runner, LifetimeWatch owner, float delay,
                                  std::function<void()> action) {
  LifetimeWatch object = owner;
  return runner.Start(std::move(owner), PeriodicalCoroutine(std::move(object), std::move(action), delay));
}

}  // namespace mg::Extensions
