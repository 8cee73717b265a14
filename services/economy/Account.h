#pragma once
// One balance: a currency, its amount and the total ever spent from it.
#include "core/contracts/Money.h"
#include "platform/di/Inject.h"
#include "services/economy/WalletSaveData.h"
#include "services/economy/WalletSignals.h"

namespace mg {

class MoneyFactory;

class Account : public Injectable {
  Inject<AccountValueChanged> accountValueChanged;
  MG_INJECT(accountValueChanged)

 public:
  Account(const ICurrencyType& currency, Amount amount, Amount spent = Amount())
      : currency_(&currency), amount_(amount), spent_(spent) {}

  const ICurrencyType& Currency() const { return *currency_; }
  Amount GetAmount() const { return amount_; }
  Amount Spent() const { return spent_; }

  /// Adds money of this account's currency (std::invalid_argument otherwise) and announces it.
  void Add(const Money& money, const std::string& info);
  /// Takes money of this account's currency (std::invalid_argument otherwise) and announces it.
  void Spend(const Money& money, const std::string& info);
  /// Announces the loaded balance.
  void AnnounceInitialization();

  AccountSaveModel ToSave() const { return {currency_->Name(), amount_.Value(), spent_.Value()}; }

 private:
  const ICurrencyType* currency_;
  Amount amount_;
  Amount spent_;
};

}  // namespace mg
