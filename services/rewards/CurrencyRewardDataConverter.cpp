#include "services/rewards/CurrencyRewardDataConverter.h"

#include <stdexcept>

#include "platform/reflect/TypeRegistry.h"

namespace mg {

void CurrencyRewardData::RegisterType() {
  static const bool registered =
      (TypeRegistry::Global().Register<CurrencyRewardData, RewardData>(CurrencyRewardData::TypeTag), true);
  (void)registered;
}

std::shared_ptr<CurrencyRewardData> CurrencyRewardDataConverter::CreateData(const CurrencyReward& reward) const {
  auto data = std::make_shared<CurrencyRewardData>();
  data->currencyType = reward.CurrencyType().Name();
  data->currencyAmount = reward.GetAmount().Value();
  data->SpendingInfo = reward.Info();
  return data;
}

std::shared_ptr<CurrencyReward> CurrencyRewardDataConverter::CreateObject(const CurrencyRewardData& data) const {
  if (!factory_) throw std::logic_error("the currency reward converter has no currency registry");
  return std::make_shared<CurrencyReward>(factory_->Create(data.currencyType, Amount(data.currencyAmount)),
                                          data.SpendingInfo.value_or(""), false);
}

}  // namespace mg
