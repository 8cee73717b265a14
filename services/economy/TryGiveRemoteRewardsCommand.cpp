/*
 * Fetches the pending rewards in a coroutine and gives them when the window closes, holding the
 * command from Execute until then. With nothing to give, Run releases it at once; otherwise the
 * closing callback does so after giving the rewards. If no window comes up, Run calls that
 * callback itself.
 */
#include "services/economy/TryGiveRemoteRewardsCommand.h"

#include <exception>
#include <memory>

#include "platform/log/Log.h"
#include "services/economy/RemoteRewardsWindow.h"

namespace mg {

void TryGiveRemoteRewardsCommand::Execute() {
  // Comes before Run, which may reach Release without ever suspending.
  Retain();
  // The shared pointer passed to Run keeps the command alive across the await.
  Forget(Run(std::static_pointer_cast<TryGiveRemoteRewardsCommand>(shared_from_this())));
}

Task<void> TryGiveRemoteRewardsCommand::Run(std::shared_ptr<TryGiveRemoteRewardsCommand> self) {
  std::optional<RemoteRewards> rewards;
  try {
    rewards = co_await self->Provider->FetchPendingRewardsAsync();
  } catch (const std::exception& error) {
    // No rewards this time; the service keeps them for the next start.
    LogErrorF("Remote rewards cannot be fetched: {}", error.what());
  }
  if (!rewards || rewards->Currencies.empty()) {
    self->Release();
    co_return;
  }
  auto options = std::make_shared<RemoteRewardsWindowOptions>();
  options->Rewards = rewards->Currencies;
  options->Message = rewards->Message;
  // Runs after Run has returned, so it owns the command and its own copy of the reward pointers.
  options->ClosingCallback = [self, given = rewards->Currencies] {
    for (const auto& reward : given)
      if (reward) self->Rewarder->GiveReward(std::shared_ptr<IReward>(reward));
    self->Release();
    Forget(self->Provider->AcceptRemoteRewards());
  };
  Handle<RemoteRewardsWindow> window;
  try {
    window = self->UiBuilder->CreateWindowWithOptions<RemoteRewardsWindow>(options, UiRootType::Local);
  } catch (const std::exception& error) {
    LogErrorF("RemoteRewardsWindow: {}", error.what());
  }
  if (!window) {
    // Without the window the rewards are still the player's.
    LogError("The remote rewards window cannot be shown; the rewards are given without it");
    options->ClosingCallback();
  }
}

}  // namespace mg
