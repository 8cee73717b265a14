#pragma once
#include <memory>

#include "core/contracts/IReward.h"
#include "services/rewards/IRewardDataConverter.h"
#include "services/rewards/RewardData.h"

namespace mg {

/// Turns rewards into their save records and back through the registered converters.
class IRewardDataFactory {
 public:
  virtual ~IRewardDataFactory() = default;
  /// Appends a converter; the first converter that accepts a value answers for it.
  virtual void RegisterConverter(std::shared_ptr<IRewardDataConverter> converter) = 0;
  /// The reward of a record; RewardConversionError when no converter takes it.
  virtual std::shared_ptr<IReward> CreateReward(const RewardData& data) const = 0;
  /// The record of a reward; RewardConversionError when no converter takes it.
  virtual std::shared_ptr<RewardData> CreateData(const IReward& reward) const = 0;
};

}  // namespace mg
