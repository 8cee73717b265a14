#pragma once
// A reward an ad pays once, at once and without the flying icons (the game-over gems).
#include <memory>
#include <utility>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/IRewarder.h"

namespace mg {

class AdCurrencyReward {
 public:
  AdCurrencyReward(IRewarder& rewarder, std::shared_ptr<CurrencyReward> reward)
      : rewarder_(rewarder), reward_(std::move(reward)) {}

  /// Carried for the callers; always true.
  static constexpr bool ShouldCheckPlacement = true;

  /// Pays the reward through the rewarder with every effect off. Only the first call pays: a
  /// second one (a second ad result, a double tap) does nothing.
  void Reward() {
    if (wasRewarded_) return;
    rewarder_.GiveReward(RewardOptions(reward_));
    wasRewarded_ = true;
  }
  bool WasRewarded() const { return wasRewarded_; }
  const std::shared_ptr<CurrencyReward>& RewardToGive() const { return reward_; }

 private:
  IRewarder& rewarder_;
  std::shared_ptr<CurrencyReward> reward_;
  bool wasRewarded_ = false;
};

}  // namespace mg
