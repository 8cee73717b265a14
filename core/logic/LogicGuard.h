#pragma once
#include <vector>

#include "core/logic/ISaveablesProvider.h"
#include "core/logic/LogicComponent.h"
#include "core/logic/LogicSignals.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace mg {

/// Collects the logic components that announce themselves, starts them together, gives
/// the save system its saveable ones and cleans them up on a reload.
class LogicGuard : public ISaveablesProvider, public LifetimeOwner {
  Inject<mg::LogicComponentStarted> LogicComponentStartedSignal;
  Inject<mg::GameIsReloading> GameIsReloadingSignal;
  MG_INJECT(LogicComponentStartedSignal, GameIsReloadingSignal)

 public:
  /// Starts listening for announcements and reloads (twice is once).
  void Init();
  void OnLogicComponentStarted(LogicComponent* component);
  /// CleanUp() on every component in order, then forgets them all.
  void Reset();
  /// Starts every component at once; finishes when all have, failing if any failed.
  Task<void> StartAllComponents();
  /// The saveable components by descending load priority, announcement order kept for ties.
  std::vector<ISaveable*> Saveables() const override;
  /// Every announced component, in announcement order (a component announced twice is listed twice).
  const std::vector<LogicComponent*>& Components() const { return components_; }

 private:
  std::vector<LogicComponent*> components_;
};

}  // namespace mg
