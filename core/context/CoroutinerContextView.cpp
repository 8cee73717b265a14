#include "core/context/CoroutinerContextView.h"

#include <memory>

namespace mg {

CoroutinerContextView::CoroutinerContextView(RoutineRunner& routines, MainThreadDispatcher& dispatcher)
    : routines_(routines), dispatcher_(dispatcher), self_(GetLifetime().Watch()) {}

RoutineHandle CoroutinerContextView::StartCoroutine(Routine routine) {
  return routines_.Start(self_, std::move(routine));
}

RoutineHandle CoroutinerContextView::StartCoroutine(LifetimeWatch owner, Routine routine) {
  return routines_.Start(std::move(owner), std::move(routine));
}

UpdateActionId CoroutinerContextView::PerformOnUpdate(std::function<void()> action) {
  return dispatcher_.AddUpdate(self_, std::move(action));
}

UpdateActionId CoroutinerContextView::PerformOnLateUpdate(std::function<void()> action) {
  return dispatcher_.AddLateUpdate(self_, std::move(action));
}

void CoroutinerContextView::StopAction(UpdateActionId id) { dispatcher_.Remove(id); }

void CoroutinerContextView::Enqueue(Routine routine) {
  // The queue holds copyable jobs; the routine rides along in a shared holder.
  auto held = std::make_shared<Routine>(std::move(routine));
  RoutineRunner* routines = &routines_;
  dispatcher_.Post([routines, owner = self_, held] {
    if (owner.Alive()) routines->Start(owner, std::move(*held));
  });
}

void CoroutinerContextView::Enqueue(std::function<void()> action) {
  dispatcher_.Post([owner = self_, action = std::move(action)] {
    if (owner.Alive() && action) action();
  });
}

namespace {
Routine InvokeLater(std::function<void()> action, float delay) {
  if (delay > 0) {
    co_await WaitSeconds{delay};
  } else {
    co_await NextUpdate{};
  }
  if (action) action();
}
}  // namespace

void CoroutinerContextView::DelayedInvoke(std::function<void()> action, float delay) {
  StartCoroutine(InvokeLater(std::move(action), delay));
}

}  // namespace mg
