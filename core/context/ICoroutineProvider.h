#pragma once
#include <functional>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineRunner.h"
#include "platform/lifetime/Lifetime.h"

namespace mg {

/// Routines and per-update actions on the root object, which lives as long as the process.
class ICoroutineProvider {
 public:
  virtual ~ICoroutineProvider() = default;
  /// Starts a routine owned by the root; its first step runs inside this call.
  virtual RoutineHandle StartCoroutine(Routine routine) = 0;
  /// Starts a routine owned by `owner` (it stops when the owner goes); first step inside this call.
  virtual RoutineHandle StartCoroutine(LifetimeWatch owner, Routine routine) = 0;
  /// Runs `action` every update, after the actions added before it, until StopAction.
  virtual UpdateActionId PerformOnUpdate(std::function<void()> action) = 0;
  /// Runs `action` after every update, in the same way.
  virtual UpdateActionId PerformOnLateUpdate(std::function<void()> action) = 0;
  /// Removes an update or late-update action.
  virtual void StopAction(UpdateActionId id) = 0;
};

/// Work handed to the main thread from any thread; it runs in the host's next pass over
/// posted work (early in the frame, or right after the update actions), while the root lives.
class IMainThreadDispatcher {
 public:
  virtual ~IMainThreadDispatcher() = default;
  /// Queues a routine to start on the root; callable from any thread.
  virtual void Enqueue(Routine routine) = 0;
  /// Queues an action; callable from any thread.
  virtual void Enqueue(std::function<void()> action) = 0;
};

}  // namespace mg
