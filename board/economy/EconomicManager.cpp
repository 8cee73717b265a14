/*
 * Keeps one currency balance that purchases lower and sales raise by half the price. BuyDefender
 * does not check the balance, so CheckCurrencyToUnlock has to be asked first or the balance can go
 * negative.
 */
#include "board/economy/EconomicManager.h"

#include "board/defenders/DefenderView.h"
#include "platform/log/Log.h"

namespace mg {

bool EconomicManager::CheckCurrencyToUnlock(const DefenderView* defender) const {
  return defender != nullptr && currency_ >= defender->Price();
}

void EconomicManager::BuyDefender(DefenderView* defender) {
  if (defender == nullptr) return;
  // Charged before unlocking, since the key price is reported only while locked.
  currency_ -= defender->Price();
  if (DefenderModel* model = defender->Model()) model->Locked = false;
}

void EconomicManager::SellDefender(const DefenderView* defender) {
  if (defender == nullptr) {
    LogError("nothing to sell");
    return;
  }
  currency_ += GetSellPrice(defender);
}

int EconomicManager::GetSellPrice(const DefenderView* defender) const {
  if (defender == nullptr) {
    LogError("nothing to sell");
    return 0;
  }
  return defender->Price() / 2;
}

}  // namespace mg
