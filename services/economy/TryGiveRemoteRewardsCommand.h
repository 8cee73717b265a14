#pragma once
// Gives the rewards granted from outside the game: holds its sequence while it asks the
// provider; with rewards waiting it shows them in RemoteRewardsWindow, and when the window
// closes gives each through the rewarder, releases the sequence and confirms them.
#include "core/contracts/IRewarder.h"
#include "core/windows/UiBuilder.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/signals/Command.h"
#include "services/economy/IRemoteRewardProvider.h"

namespace mg {

class TryGiveRemoteRewardsCommand final : public Command {
  Inject<IRemoteRewardProvider> Provider;
  Inject<IRewarder> Rewarder;
  Inject<mg::UiBuilder> UiBuilder;
  MG_INJECT(Provider, Rewarder, UiBuilder)

 public:
  void Execute() override;

 private:
  static Task<void> Run(std::shared_ptr<TryGiveRemoteRewardsCommand> self);
};

}  // namespace mg
