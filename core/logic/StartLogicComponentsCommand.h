#pragma once
#include "core/installers/ContextInstallersHolder.h"
#include "core/logic/LogicGuard.h"
#include "core/contracts/ISaveScheduler.h"
#include "platform/signals/Command.h"

namespace mg {

/// Makes the save scheduler, then prepares every module's logic components in install order.
class StartLogicComponentsCommand : public Command {
  Inject<mg::LogicGuard> LogicGuard;
  Inject<ContextInstallersHolder> Holder;
  Inject<Injector> Binder;
  MG_INJECT(LogicGuard, Holder, Binder)

 public:
  void Execute() override;
};

}  // namespace mg
