#pragma once
// A currency reward on its way to its counter: stored as pending as soon as it is made, and
// paid once, when the first of its icons lands.
#include <memory>
#include <string>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/IRewarder.h"

namespace mg {

class VisualReward {
 public:
  /// Stores the reward as pending with the rewarder; keeps both.
  void Init(std::shared_ptr<CurrencyReward> reward, IRewarder& rewarder);
  /// Pays the reward when its pending record is still there (the first icon); later calls do nothing.
  void GiveReward();

  const std::string& ID() const { return id_; }
  const std::shared_ptr<CurrencyReward>& Reward() const { return reward_; }

 private:
  std::string id_;
  std::shared_ptr<CurrencyReward> reward_;
  IRewarder* rewarder_ = nullptr;
};

}  // namespace mg
