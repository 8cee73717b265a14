#pragma once
// The scheduler reads the game's clock, so after the app was suspended everything that fell
// due meanwhile runs at the first update back, and tests move time without sleeping.
#include <memory>
#include <vector>

#include "core/context/ICoroutineProvider.h"
#include "core/kits/scheduler/IScheduler.h"
#include "core/logic/LogicSignals.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"

namespace mg {

class Scheduler : public IScheduler, public LifetimeOwner {
  Inject<ICoroutineProvider> Coroutines;
  Inject<GameIsReloading> GameIsReloadingSignal;
  Inject<IClock> Clock;
  MG_INJECT(Coroutines, GameIsReloadingSignal, Clock)

 public:
  /// Registers the check as an update action and drops everything on a reload.
  void PostConstruct();

  std::shared_ptr<ScheduledAction> ScheduleIn(ScheduledAction::Duration delay, std::function<void()> action) override;
  std::shared_ptr<ScheduledAction> ScheduleTo(UtcTime time, std::function<void()> action) override;

  /// One pass, from the last scheduled entry to the first: canceled entries go unrun, due
  /// ones run and go. An action that throws is logged and its entry dropped like a run one,
  /// and the pass goes on, so one broken action neither repeats every update nor holds back
  /// the others.
  void Check();
  /// Entries still waiting (canceled ones included until the next check).
  std::size_t Count() const { return actions_.size(); }

 private:
  void OnGameIsReloading() { actions_.clear(); }

  std::vector<std::shared_ptr<ScheduledAction>> actions_;
};

}  // namespace mg
