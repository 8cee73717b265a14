#pragma once
// What the run's small services stand on in tests: a container, routines stepped by hand on
// a test clock, and the ad signals.
#include <functional>
#include <utility>

#include "core/context/ICoroutineProvider.h"
#include "core/contracts/AdSignals.h"
#include "platform/async/RoutineRunner.h"
#include "platform/di/Injector.h"
#include "platform/time/TestClock.h"

namespace mg::test {

class SteppedRoutines final : public ICoroutineProvider {
 public:
  explicit SteppedRoutines(RoutineRunner& routines) : routines_(routines) {}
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

class RunServicesFixture {
 public:
  RunServicesFixture() {
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<IClock>().ToValue(clock);
    injector.Bind<ICoroutineProvider>().ToValue(coroutines);
    injector.Bind<RewardedAdStarted>().ToValue(rewardedStarted);
    injector.Bind<InterstitialAdStarted>().ToValue(interstitialStarted);
    injector.Bind<RewardedAdWatched>().ToValue(rewardedWatched);
    injector.Bind<InterstitialAdWatched>().ToValue(interstitialWatched);
  }

  /// One update of `seconds` of real time.
  void Update(double seconds = 1.0 / 60) {
    clock.Frame(seconds);
    routines.RunRoutines();
  }
  void Seconds(double seconds, double step = 1.0 / 60) {
    for (double passed = 0; passed < seconds - 1e-9; passed += step) Update(step);
  }

  TestClock clock;
  RoutineRunner routines{clock};
  SteppedRoutines coroutines{routines};
  RewardedAdStarted rewardedStarted;
  InterstitialAdStarted interstitialStarted;
  RewardedAdWatched rewardedWatched;
  InterstitialAdWatched interstitialWatched;
  Injector injector;
};

}  // namespace mg::test
