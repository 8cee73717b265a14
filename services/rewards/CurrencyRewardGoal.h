#pragma once
// A goal for currency rewards of one currency. Layout field: currencyName ("Stars").
#include <string>

#include "platform/reflect/Field.h"
#include "services/rewards/RewardGoal.h"

namespace mg {

class CurrencyRewardGoal : public RewardGoal {
 public:
  std::string currencyName;
  bool CanAccept(const IReward& reward) const override;

  static auto Describe() { return Fields(Field("currencyName", &CurrencyRewardGoal::currencyName)); }
  void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace mg
