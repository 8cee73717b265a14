#pragma once
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"
#include "services/rewards/compensation/ISaveConversionCompensator.h"

namespace mg {

/// Holds its sequence while a pending compensation is shown.
class TryGiveSaveConversionCompensationCommand final : public Command {
  Inject<ISaveConversionCompensator> Compensator;
  MG_INJECT(Compensator)

 public:
  void Execute() override;

 private:
  static Task<void> Run(std::shared_ptr<TryGiveSaveConversionCompensationCommand> self);
};

}  // namespace mg
