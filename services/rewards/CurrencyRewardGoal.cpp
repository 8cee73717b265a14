#include "services/rewards/CurrencyRewardGoal.h"

#include "core/contracts/CurrencyReward.h"
#include "platform/scene/ComponentFields.h"

namespace mg {

bool CurrencyRewardGoal::CanAccept(const IReward& reward) const {
  const auto* currency = dynamic_cast<const CurrencyReward*>(&reward);
  return currency != nullptr && currency->CurrencyType().Name() == currencyName;
}

void CurrencyRewardGoal::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
