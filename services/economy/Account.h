#pragma once
// One balance: a currency, its amount and the total ever spent from it.
#include <memory>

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

class IAccountFactory {
 public:
  virtual ~IAccountFactory() = default;
  /// An account from a record; CurrencyNotFoundError for an unknown currency name.
  virtual std::shared_ptr<Account> Create(const AccountSaveModel& saveModel) = 0;
  virtual std::shared_ptr<Account> Create(const ICurrencyType& currency, int amount) = 0;
};

/// Makes accounts and injects them, so every account holds the one change signal.
class InjectingAccountFactory final : public IAccountFactory {
  Inject<Injector> injector;
  Inject<MoneyFactory> moneyFactory;
  MG_INJECT(injector, moneyFactory)

 public:
  std::shared_ptr<Account> Create(const AccountSaveModel& saveModel) override;
  std::shared_ptr<Account> Create(const ICurrencyType& currency, int amount) override;
};

}  // namespace mg
