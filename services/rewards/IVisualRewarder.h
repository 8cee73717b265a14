#pragma once
// The scene's flying reward icons, as the rewarder uses them.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/contracts/RewardOptions.h"
#include "services/rewards/RewardVisualOptions.h"

namespace mg {

class IVisualRewarder {
 public:
  virtual ~IVisualRewarder() = default;
  /// Flies the reward's icons from `options.Particles` to a goal that accepts it and calls
  /// `arrived` with the options when the first icon lands; at once when no goal accepts it.
  virtual void GiveRewardWithParticles(RewardOptions options, std::function<void(RewardOptions)> arrived) = 0;
  /// The pop-up of given rewards; this game shows none.
  virtual void ShowRewardsPopup(glm::vec3 /*position*/, float /*scale*/,
                                const std::vector<std::shared_ptr<IReward>>& /*rewards*/) {}
  /// A burst at a world point; nothing in this game asks for one.
  virtual void ShowParticlesExplosion(const IReward& /*reward*/, glm::vec3 /*worldPosition*/) {}
  /// How the reward's icons look: count, amount text, icon.
  virtual RewardVisualOptions PrepareVisualOptionsFor(const IReward& reward) const = 0;
};

}  // namespace mg
