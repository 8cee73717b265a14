#pragma once
// The root's routines, update actions, late-update actions and the queue any thread may
// hand work to the main thread through: names the game calls, on the host's one mechanism
// (the dispatcher's actions and posted queue, the routine runner). Everything registered
// here belongs to the root and is dropped when it goes; a throwing action or queued job is
// logged and skipped, so one faulty action cannot starve the others or the queue.
#include <functional>

#include "core/context/ICoroutineProvider.h"
#include "platform/scene/Component.h"

namespace mg {

class CoroutinerContextView : public Component, public ICoroutineProvider, public IMainThreadDispatcher {
 public:
  /// Runs on `routines` and `dispatcher`, which must outlive the view.
  CoroutinerContextView(RoutineRunner& routines, MainThreadDispatcher& dispatcher);

  RoutineHandle StartCoroutine(Routine routine) override;
  RoutineHandle StartCoroutine(LifetimeWatch owner, Routine routine) override;
  UpdateActionId PerformOnUpdate(std::function<void()> action) override;
  UpdateActionId PerformOnLateUpdate(std::function<void()> action) override;
  void StopAction(UpdateActionId id) override;

  void Enqueue(Routine routine) override;
  void Enqueue(std::function<void()> action) override;

  /// Runs `action` after `delay` seconds of game time (one update when not positive).
  void DelayedInvoke(std::function<void()> action, float delay);

 private:
  RoutineRunner& routines_;
  MainThreadDispatcher& dispatcher_;
  // Taken once, so workers that enqueue only copy it.
  const LifetimeWatch self_;
};

}  // namespace mg
