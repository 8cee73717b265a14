#pragma once
#include <optional>

#include "services/economy/IRemoteRewardProvider.h"

namespace mg {

/// This game has no remote-reward service: nothing is ever pending.
class StubRewardProvider final : public IRemoteRewardProvider {
 public:
  Task<std::optional<RemoteRewards>> FetchPendingRewardsAsync() override {
    return Task<std::optional<RemoteRewards>>::FromResult(std::optional<RemoteRewards>());
  }
  Task<void> AcceptRemoteRewards() override { return Task<void>::CompletedTask(); }
};

}  // namespace mg
