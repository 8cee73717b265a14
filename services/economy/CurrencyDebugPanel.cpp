/*
 * Keeps an adjustable amount for one currency, adds that amount to the wallet or spends the whole
 * balance. ViewStart resolves the currency and restores the amount, and both step methods go
 * through StoreAndShow, so the stored preference and the label follow the amount. AddCurrent and
 * Reset do nothing until ViewStart has resolved the currency.
 */
#ifndef NDEBUG
#include "services/economy/CurrencyDebugPanel.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "services/economy/MoneyVmExtensions.h"

namespace mg {

void CurrencyDebugPanel::ViewStart() {
  currency_ = &Money->TypeOf(currencyName);
  currentAmount_ = Preferences->HasKey(PreferenceKey()) ? Preferences->GetFloat(PreferenceKey()) : kDefaultAmount;
  if (Image* image = icon.Get()) image->SetSprite(MoneyVmExtensions::IconOf(*currency_));
  StoreAndShow();
}

void CurrencyDebugPanel::StoreAndShow() {
  Preferences->SetFloat(PreferenceKey(), currentAmount_);
  if (Text* text = amountText.Get()) text->SetText(Amount(currentAmount_).ToString());
}

void CurrencyDebugPanel::IncreaseAmount() {
  currentAmount_ *= 10;
  StoreAndShow();
}

void CurrencyDebugPanel::DecreaseAmount() {
  // From 100 the steps are 10, then 1, then 1 again, because 0.1 is raised to the floor.
  currentAmount_ = std::max(1.0f, currentAmount_ / 10);
  StoreAndShow();
}

void CurrencyDebugPanel::AddCurrent() {
  if (currency_ == nullptr) return;
  Wallet->Add(Money->Create(*currency_, Amount(currentAmount_)), "debug_add");
}

void CurrencyDebugPanel::Reset() {
  if (currency_ == nullptr) return;
  Wallet->Spend(Money->Create(*currency_, Wallet->GetAmountOf(*currency_)), "debug_reset");
}

void CurrencyDebugPanel::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
#endif
