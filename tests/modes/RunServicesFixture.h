#pragma once
// What the run's small services stand on in tests: a container, routines stepped by hand on
// a test clock, and the ad signals.
#include <functional>
#include <utility>

#include "tests/support/StepCoroutines.h"
#include "core/context/ICoroutineProvider.h"
#include "core/contracts/AdSignals.h"
#include "platform/async/RoutineRunner.h"
#include "platform/di/Injector.h"
#include "platform/time/TestClock.h"

namespace mg::test {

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
  StepCoroutines coroutines{routines};
  RewardedAdStarted rewardedStarted;
  InterstitialAdStarted interstitialStarted;
  RewardedAdWatched rewardedWatched;
  InterstitialAdWatched interstitialWatched;
  Injector injector;
};

}  // namespace mg::test
