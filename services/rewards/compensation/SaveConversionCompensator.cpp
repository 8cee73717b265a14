#include "services/rewards/compensation/SaveConversionCompensator.h"

#include <exception>
#include <memory>

#include "platform/async/TaskCompletionSource.h"
#include "platform/log/Log.h"
#include "services/rewards/compensation/SaveConversionCompensationWindow.h"

namespace mg {

bool SaveConversionCompensator::Deserialize(const SaveConversionCompensationData& save, SaveTime) {
  if (!save.Message.empty()) pending_ = save;
  return true;
}

Task<void> SaveConversionCompensator::TryGiveCompensation() {
  if (!pending_) return Task<void>::CompletedTask();
  TaskCompletionSource<void> closed;
  auto options = std::make_shared<SaveConversionWindowOptions>();
  options->LocKey = pending_->Message;
  options->GemsPrize = pending_->Gems;
  options->ClosedCallback = [closed] { closed.TrySetResult(); };
  pending_.reset();
  try {
    if (!UiBuilder->CreateWindowWithOptions<SaveConversionCompensationWindow>(options, UiRootType::Global))
      closed.TrySetResult();
  } catch (const std::exception& error) {
    LogErrorF("SaveConversionCompensationWindow: {}", error.what());
    closed.TrySetResult();
  }
  return closed.GetTask();
}

}  // namespace mg
