#pragma once
// Turns one kind of reward into its save record and back.
#include <memory>

#include "core/contracts/IReward.h"
#include "services/rewards/RewardData.h"

namespace mg {

class IRewardDataConverter {
 public:
  virtual ~IRewardDataConverter() = default;
  virtual bool CanConvertData(const IReward& reward) const = 0;
  virtual std::shared_ptr<RewardData> CreateData(const IReward& reward) const = 0;
  virtual bool CanConvertObject(const RewardData& data) const = 0;
  virtual std::shared_ptr<IReward> CreateObject(const RewardData& data) const = 0;
};

/// A converter between the reward type TReward (or one derived from it) and the record TData.
template <typename TReward, typename TData>
class RewardDataConverter : public IRewardDataConverter {
 public:
  bool CanConvertData(const IReward& reward) const final { return dynamic_cast<const TReward*>(&reward) != nullptr; }
  std::shared_ptr<RewardData> CreateData(const IReward& reward) const final {
    return CreateData(dynamic_cast<const TReward&>(reward));
  }
  bool CanConvertObject(const RewardData& data) const final { return dynamic_cast<const TData*>(&data) != nullptr; }
  std::shared_ptr<IReward> CreateObject(const RewardData& data) const final {
    return CreateObject(dynamic_cast<const TData&>(data));
  }

 protected:
  virtual std::shared_ptr<TData> CreateData(const TReward& reward) const = 0;
  virtual std::shared_ptr<TReward> CreateObject(const TData& data) const = 0;
};

}  // namespace mg
