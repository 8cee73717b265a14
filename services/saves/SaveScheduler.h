#pragma once
// Turns save requests into at most one save per update, taken in the late update,
// and drops requests while any context blocks saving.
#include <memory>
#include <vector>

#include "core/contracts/ISaveScheduler.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"
#include "services/saves/ISaver.h"
#include "services/saves/SaveSignals.h"

namespace mg {

class SaveScheduler final : public ISaveScheduler, public LifetimeOwner {
  Inject<SaveRequested> saveRequested;
  Inject<ChangeSaveBehaviour> changeSaveBehaviour;
  Inject<SaveReady> saveReady;
  Inject<ISaver> saver;
  Inject<Injector> binder;
  MG_INJECT(saveRequested, changeSaveBehaviour, saveReady, saver, binder)

 public:
  /// Subscribes to the request and behaviour signals and, when the root's coroutine provider is
  /// bound, runs CheckForSave in every late update.
  void PostConstruct();

  void OnSaveRequested(SaveType type);
  void OnChangeSaveBehaviour(SaveBehaviour behaviour, SaveBlockingContext context);
  /// The late-update step: takes one save when one was asked for since the last call.
  void CheckForSave();
  /// Takes a save now, unless blocked (then completes `transaction` as successful and drops it).
  void PerformSave(std::shared_ptr<Transaction> transaction = nullptr);

  bool IsBlocked() const { return !saveBlockers_.empty(); }
  bool IsSaveRequested() const { return frameSaveRequested_; }

 private:
  bool frameSaveRequested_ = false;
  std::vector<SaveBlockingContext> saveBlockers_{SaveBlockingContext::Initial};
};

}  // namespace mg
