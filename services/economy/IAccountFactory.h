#pragma once
// One balance: a currency, its amount and the total ever spent from it.
#include <memory>

#include "services/economy/Account.h"
#include "services/economy/WalletSaveData.h"

namespace mg {

class IAccountFactory {
 public:
  virtual ~IAccountFactory() = default;
  /// An account from a record; CurrencyNotFoundError for an unknown currency name.
  virtual std::shared_ptr<Account> Create(const AccountSaveModel& saveModel) = 0;
  virtual std::shared_ptr<Account> Create(const ICurrencyType& currency, int amount) = 0;
};

}  // namespace mg
