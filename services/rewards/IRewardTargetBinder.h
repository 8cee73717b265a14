#pragma once
#include "core/contracts/ICurrencyType.h"
#include "services/rewards/IVisualRewardTarget.h"

namespace mg {

/// The register of one landing target per currency.
class IRewardTargetBinder {
 public:
  virtual ~IRewardTargetBinder() = default;
  /// Replaces the currency's target; a null target is logged ("This object cannot be reward
  /// target") and stores nothing.
  virtual void Bind(const ICurrencyType& currency, IVisualRewardTarget* target) = 0;
  /// Removes the currency's target, whichever it is; a null target is logged.
  virtual void UnBind(const ICurrencyType& currency, IVisualRewardTarget* target) = 0;

  template <typename T>
  void Bind(IVisualRewardTarget* target) { Bind(T::Instance(), target); }
  template <typename T>
  void UnBind(IVisualRewardTarget* target) { UnBind(T::Instance(), target); }
};

}  // namespace mg
