#pragma once
#include <string>

#include "core/contracts/Amount.h"
#include "core/contracts/RewardType.h"
#include "platform/di/Inject.h"

namespace mg {

/// Something the rewarder pays (currency into the wallet...). The rewarder fills its
/// injections before paying it and asks for the save once it is paid.
class IReward : public Injectable {
 public:
  /// Pays the reward.
  virtual void Give() = 0;

  /// How much it pays.
  virtual Amount GetAmount() const { return Amount(); }
  virtual RewardType Type() const { return RewardType::Currency; }
  /// Written before the amount on screen.
  virtual std::string RewardPrefix() const { return "+"; }
  /// The picture the flying icons show; empty: the effect picks its own.
  virtual std::string Icon() const { return {}; }
  /// How many icons the reward wants in the flying animation.
  virtual int Particles() const { return 1; }
};

}  // namespace mg
