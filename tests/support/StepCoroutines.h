#pragma once
// Routines on a runner the test steps itself (the host's, or one of its own); the update
// actions are not needed by the code these tests drive.
#include <functional>
#include <utility>

#include "core/context/ICoroutineProvider.h"
#include "platform/async/RoutineRunner.h"

namespace mg::test {

class StepCoroutines : public ICoroutineProvider {
 public:
  explicit StepCoroutines(RoutineRunner& routines) : routines_(routines) {}
  RoutineHandle StartCoroutine(Routine routine) override {
    return routines_.Start(LifetimeWatch::Forever(), std::move(routine));
  }
  RoutineHandle StartCoroutine(LifetimeWatch owner, Routine routine) override {
    return routines_.Start(std::move(owner), std::move(routine));
  }
  UpdateActionId PerformOnUpdate(std::function<void()>) override { return {}; }
  UpdateActionId PerformOnLateUpdate(std::function<void()>) override { return {}; }
  void StopAction(UpdateActionId) override {}

 private:
  RoutineRunner& routines_;
};

}  // namespace mg::test
