#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/contracts/RewardOptions.h"

namespace mg {

/// Pays rewards, with their effects.
class IRewarder {
 public:
  virtual ~IRewarder() = default;
  /// Prepares the rewarder when the game's logic components are prepared.
  virtual void Init() {}
  /// Fills the reward's injections and pays it: at once, or, when `options.Particles` is
  /// activated, when the first flying icon arrives (kept as pending in the save until then,
  /// so a restart does not lose it).
  virtual void GiveReward(RewardOptions options) = 0;
  /// Gives the reward with the default options: the real rewarder flies it from the pointer,
  /// a rewarder without effects pays it at once.
  virtual void GiveReward(std::shared_ptr<IReward> reward) { GiveReward(RewardOptions(std::move(reward))); }
  /// Gives each option in order.
  virtual void GiveRewards(std::vector<RewardOptions> options) {
    for (RewardOptions& option : options) GiveReward(std::move(option));
  }
  /// Gives each reward with the default options, in order.
  virtual void GiveRewards(const std::vector<std::shared_ptr<IReward>>& rewards) {
    for (const auto& reward : rewards) GiveReward(reward);
  }
  /// Stores the reward as pending in the save and returns its new id. A rewarder that keeps
  /// nothing pending refuses (std::logic_error).
  virtual std::string SaveDelayReward(const IReward& /*reward*/) {
    throw std::logic_error("this rewarder keeps no pending rewards");
  }
  /// Removes a pending reward; true when one was removed.
  virtual bool RemoveDelayReward(const std::string& /*id*/) {
    throw std::logic_error("this rewarder keeps no pending rewards");
  }
};

}  // namespace mg
