#pragma once
// The scene's flying reward icons: the rewarder hands it every reward given with a start
// point; it flies the reward's icons to the first goal that accepts it (a hidden goal when
// the visible one is switched off) and reports when the first icon lands.
// Layout fields: rewards (list of {Type, Icon, MaxExplosionWhen, ParticlesCountType,
// Particles}), flyingItemPrefab (template of one icon, "UI/FlyingRewardItem"),
// explosionPrefab (unused).
#include <string>
#include <vector>

#include "core/context/InjectableView.h"
#include "platform/reflect/Field.h"
#include "services/rewards/IVisualRewarder.h"
#include "services/rewards/OptionsItem.h"
#include "services/rewards/RewardGoal.h"

namespace mg {

class VisualRewarder : public InjectableView<IVisualRewarder>, public IVisualRewarder {
 public:
  std::vector<RewardOptionsItem> rewards;
  std::string flyingItemPrefab = "UI/FlyingRewardItem";
  std::string explosionPrefab;

  void GiveRewardWithParticles(RewardOptions options, std::function<void(RewardOptions)> arrived) override;
  RewardVisualOptions PrepareVisualOptionsFor(const IReward& reward) const override;

  /// The goal that takes the reward: the first accepting visible goal when its object is active,
  /// else the first accepting hidden goal; null when none.
  RewardGoal* GoalFor(const IReward& reward) const;
  const std::vector<Handle<RewardGoal>>& Goals() const { return goals_; }
  const std::vector<Handle<RewardGoal>>& HiddenGoals() const { return hiddenGoals_; }

  static auto Describe() {
    return Fields(Field("rewards", &VisualRewarder::rewards),
                  Field("flyingItemPrefab", &VisualRewarder::flyingItemPrefab),
                  Field("explosionPrefab", &VisualRewarder::explosionPrefab));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void BoundViewStart() override;

 private:
  std::vector<Handle<RewardGoal>> goals_;
  std::vector<Handle<RewardGoal>> hiddenGoals_;
};

}  // namespace mg
