#pragma once
#include <memory>

#include "core/contracts/ICurrencyType.h"

namespace mg {

class Transform;
class VisualReward;

/// The game's currency flights: windows and offers fly their rewards through it.
class ICurrencyVisualRewarder {
 public:
  virtual ~ICurrencyVisualRewarder() = default;
  /// Flies the reward's icons to its currency's target (or the view's end point) and pays it
  /// when the first one lands.
  virtual void Reward(std::shared_ptr<VisualReward> visualReward) = 0;
  /// The transform of the target bound for the currency, or null.
  virtual Transform* GetTarget(const ICurrencyType& currency) const = 0;

  template <typename T>
  Transform* GetTarget() const { return GetTarget(T::Instance()); }
};

}  // namespace mg
