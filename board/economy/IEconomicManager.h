#pragma once

namespace mg {

class DefenderView;

/// The run's economy: what a defender costs to unlock and what its sale pays.
class IEconomicManager {
 public:
  virtual ~IEconomicManager() = default;
  /// False with no defender, else whether the currency covers the defender's price.
  virtual bool CheckCurrencyToUnlock(const DefenderView* defender) const = 0;
  /// Pays the defender's price and unlocks it.
  virtual void BuyDefender(DefenderView* defender) = 0;
  /// Credits the sell price.
  virtual void SellDefender(const DefenderView* defender) = 0;
  /// Half the defender's price, rounded toward zero.
  virtual int GetSellPrice(const DefenderView* defender) const = 0;
  virtual void Reset(int value) = 0;
};

}  // namespace mg
