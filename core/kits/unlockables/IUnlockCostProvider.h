/*
 * Supplies the price of unlocking an entity; FourStateUnlockable asks again whenever it needs one.
 */
#pragma once
#include "core/contracts/Money.h"

namespace mg {

template <typename T>
class IUnlockCostProvider {
 public:
  virtual ~IUnlockCostProvider() = default;
  virtual Money CostForUnlock(const T& entity) const = 0;
};

}  // namespace mg
