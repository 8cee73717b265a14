#pragma once
#include <memory>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/MoneyFactory.h"
#include "services/rewards/CurrencyRewardData.h"
#include "services/rewards/IRewardDataConverter.h"

namespace mg {

/// Currency rewards: the currency's name, the amount and the information text; a reward read
/// back is never force-saved.
class CurrencyRewardDataConverter final : public RewardDataConverter<CurrencyReward, CurrencyRewardData> {
 public:
  /// The registry outlives the converter (both live with the application context).
  explicit CurrencyRewardDataConverter(const MoneyFactory* factory) : factory_(factory) {}

 protected:
  std::shared_ptr<CurrencyRewardData> CreateData(const CurrencyReward& reward) const override;
  /// CurrencyNotFoundError when the stored currency is not registered.
  std::shared_ptr<CurrencyReward> CreateObject(const CurrencyRewardData& data) const override;

 private:
  const MoneyFactory* factory_;
};

}  // namespace mg
