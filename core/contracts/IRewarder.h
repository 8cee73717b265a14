#pragma once
#include "core/contracts/RewardOptions.h"

namespace mg {

/// Pays rewards, with their effects.
class IRewarder {
 public:
  virtual ~IRewarder() = default;
  /// Fills the reward's injections and pays it: at once, or, when `options.Particles` is
  /// activated, when the first flying icon arrives (kept as pending in the save until then,
  /// so a restart does not lose it).
  virtual void GiveReward(RewardOptions options) = 0;
};

}  // namespace mg
