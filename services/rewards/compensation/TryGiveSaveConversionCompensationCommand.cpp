#include "services/rewards/compensation/TryGiveSaveConversionCompensationCommand.h"

#include <exception>

#include "platform/log/Log.h"

namespace mg {

void TryGiveSaveConversionCompensationCommand::Execute() {
  Retain();
  Forget(Run(std::static_pointer_cast<TryGiveSaveConversionCompensationCommand>(shared_from_this())));
}

Task<void> TryGiveSaveConversionCompensationCommand::Run(std::shared_ptr<TryGiveSaveConversionCompensationCommand> self) {
  try {
    co_await self->Compensator->TryGiveCompensation();
  } catch (const std::exception& error) {
    LogErrorF("The save conversion compensation failed: {}", error.what());
  }
  self->Release();
}

}  // namespace mg
