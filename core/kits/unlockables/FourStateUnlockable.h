#pragma once
// An entity bought from the wallet once it is available. The wallet, the cost provider
// and the entity must outlive it.
#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "core/contracts/IWallet.h"
#include "core/kits/unlockables/IUnlockCostProvider.h"
#include "core/kits/unlockables/IUnlockSuccessReceiver.h"
#include "core/kits/unlockables/IUnlockableEntity.h"

namespace mg {

template <typename T>
  requires std::derived_from<T, IUnlockSuccessReceiver>
class FourStateUnlockable : public IUnlockableEntity<T> {
 public:
  /// `costInfoProvider` names the spending in the wallet's records.
  FourStateUnlockable(IWallet& wallet, const IUnlockCostProvider<T>& unlockCostProvider,
                      std::function<std::string(const T&)> costInfoProvider, T& entity)
      : wallet_(wallet),
        unlockCostProvider_(unlockCostProvider),
        costInfoProvider_(std::move(costInfoProvider)),
        entity_(entity) {}

  LockState State() const override { return state_; }
  /// Stores a new state and tells StateChanged; the same state again does nothing.
  void State(LockState state) override {
    if (state == state_) return;
    state_ = state;
    this->StateChanged.Dispatch(&entity_);
  }
  /// Asked anew each time: the price may change with the game.
  Money UnlockPrice() const { return unlockCostProvider_.CostForUnlock(entity_); }

  bool TryUnlock() override {
    if (state_ != LockState::Available) return false;
    const Money price = UnlockPrice();
    if (!wallet_.CanSpend(price)) return false;
    wallet_.Spend(price, costInfoProvider_(entity_));
    State(LockState::Unlocked);
    entity_.OnUnlockSuccess();
    return true;
  }

 private:
  LockState state_ = LockState::Hidden;
  IWallet& wallet_;
  const IUnlockCostProvider<T>& unlockCostProvider_;
  std::function<std::string(const T&)> costInfoProvider_;
  T& entity_;
};

}  // namespace mg
