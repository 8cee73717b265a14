#include "services/rewards/VisualReward.h"

#include <stdexcept>

namespace mg {

void VisualReward::Init(std::shared_ptr<CurrencyReward> reward, IRewarder& rewarder) {
  if (!reward) throw std::invalid_argument("a visual reward needs a reward");
  reward_ = std::move(reward);
  rewarder_ = &rewarder;
  id_ = rewarder.SaveDelayReward(*reward_);
}

void VisualReward::GiveReward() {
  if (rewarder_ == nullptr || !rewarder_->RemoveDelayReward(id_)) return;
  // Its icons have just landed on the counter: paid there, not flown a second time from
  // wherever the last touch was.
  RewardOptions options(reward_);
  rewarder_->GiveReward(std::move(options));
}

}  // namespace mg
