#pragma once
// A goal for every reward of one kind. Layout field: type ("Currency", "Star", "Bonus").
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"
#include "services/rewards/RewardGoal.h"

namespace mg {

constexpr auto DescribeEnum(RewardType) {
  using enum RewardType;
  return EnumNames<RewardType>({{Currency, "Currency"}, {Star, "Star"}, {Bonus, "Bonus"}});
}

class SimpleRewardGoal : public RewardGoal {
 public:
  RewardType type = RewardType::Currency;
  bool CanAccept(const IReward& reward) const override { return reward.Type() == type; }

  static auto Describe() { return Fields(Field("type", &SimpleRewardGoal::type)); }
  void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace mg
