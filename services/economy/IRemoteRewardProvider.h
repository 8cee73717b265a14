#pragma once
#include <optional>

#include "platform/async/Task.h"
#include "services/economy/RemoteRewards.h"

namespace mg {

/// Where rewards granted outside the game come from.
class IRemoteRewardProvider {
 public:
  virtual ~IRemoteRewardProvider() = default;
  /// The rewards waiting for the player, or none.
  virtual Task<std::optional<RemoteRewards>> FetchPendingRewardsAsync() = 0;
  /// Tells the service the fetched rewards were given.
  virtual Task<void> AcceptRemoteRewards() = 0;
};

}  // namespace mg
