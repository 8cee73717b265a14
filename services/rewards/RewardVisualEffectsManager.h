#pragma once
// The currency flights' register: one target per currency, and the view that plays the
// flights (the scene's CurrencyVisualRewardView, reached when a flight starts).
#include <memory>
#include <utility>
#include <vector>

#include "platform/di/Inject.h"
#include "platform/di/LazyInject.h"
#include "services/rewards/ICurrencyVisualRewarder.h"
#include "services/rewards/IRewardTargetBinder.h"

namespace mg {

class CurrencyVisualRewardView;

class RewardVisualEffectsManager final : public IRewardTargetBinder,
                                         public ICurrencyVisualRewarder,
                                         public Injectable {
  LazyInject<CurrencyVisualRewardView> View;
  MG_INJECT(View)

 public:
  using IRewardTargetBinder::Bind;
  using IRewardTargetBinder::UnBind;
  using ICurrencyVisualRewarder::GetTarget;

  void Bind(const ICurrencyType& currency, IVisualRewardTarget* target) override;
  void UnBind(const ICurrencyType& currency, IVisualRewardTarget* target) override;
  /// Without the view in the scene the reward is paid at once.
  void Reward(std::shared_ptr<VisualReward> visualReward) override;
  Transform* GetTarget(const ICurrencyType& currency) const override;

 private:
  IVisualRewardTarget* TargetOf(const ICurrencyType& currency) const;
  std::vector<std::pair<const ICurrencyType*, IVisualRewardTarget*>> targets_;
};

}  // namespace mg
