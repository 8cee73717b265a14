#pragma once
// The run's in-memory currency (never saved). A defender's price reads its key price only
// while it is locked, and only unlocked defenders are sold, so a sale credits nothing in
// practice; the rules are kept whole for any price a view may report.
#include "board/economy/ICurrencyData.h"
#include "board/economy/IEconomicManager.h"

namespace mg {

class EconomicManager final : public IEconomicManager, public ICurrencyData {
 public:
  bool CheckCurrencyToUnlock(const DefenderView* defender) const override;
  void BuyDefender(DefenderView* defender) override;
  void SellDefender(const DefenderView* defender) override;
  int GetSellPrice(const DefenderView* defender) const override;
  void Reset(int value) override { currency_ = value; }

  int Currency() const override { return currency_; }

 private:
  int currency_ = 0;
};

}  // namespace mg
