#pragma once
// Delayed and repeated calls: real-time delayed calls on a worker, and routines that
// run an action one update later or periodically while their object lives.
#include <functional>

#include "platform/async/Routine.h"
#include "platform/async/RoutineRunner.h"
#include "platform/lifetime/Lifetime.h"

namespace mg::Extensions {

/// Runs `method` once on a worker after `delay` milliseconds (cut to a whole number) of
/// real time on the game clock. A throwing method is logged. Needs AsyncTools started.
void CallWithDelay(std::function<void()> method, float delay);
void CallWithDelay(std::function<void()> method, int delayMillis);

/// A routine that waits one update, then runs `action` if there is one.
Routine NextFrameCoroutine(std::function<void()> action);
/// Starts NextFrameCoroutine(action) on `runner` for `owner`; it stops with the owner.
RoutineHandle ExecuteInNextFrame(RoutineRunner& runner, LifetimeWatch owner, std::function<void()> action);

/// A routine that, while `object` lives, runs `action` (if any) and then waits `delay`
/// seconds of game time, over and over.
Routine PeriodicalCoroutine(LifetimeWatch object, std::function<void()> action, float delay);
/// Starts PeriodicalCoroutine(owner, action, delay) on `runner` for `owner`.
RoutineHandle ExecutePeriodically(RoutineRunner& runner, LifetimeWatch owner, float delay,
                                  std::function<void()> action);

}  // namespace mg::Extensions
