#pragma once
// The converter list: the currency converter is registered when the factory is made (the
// explicit form of a scan for marked converters); modules may append more.
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/contracts/MoneyFactory.h"
#include "platform/di/Inject.h"
#include "services/rewards/IRewardDataFactory.h"

namespace mg {

/// No converter accepts a reward or a record.
class RewardConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RewardDataFactory final : public IRewardDataFactory, public Injectable {
  Inject<MoneyFactory> Money;
  MG_INJECT(Money)

 public:
  /// Registers the built-in converters (run right after injection).
  void PostConstruct();

  void RegisterConverter(std::shared_ptr<IRewardDataConverter> converter) override;
  /// Logs "Can't find converter for {0}, more information: '{1}'" before throwing.
  std::shared_ptr<IReward> CreateReward(const RewardData& data) const override;
  std::shared_ptr<RewardData> CreateData(const IReward& reward) const override;

 private:
  std::vector<std::shared_ptr<IRewardDataConverter>> converters_;
};

}  // namespace mg
