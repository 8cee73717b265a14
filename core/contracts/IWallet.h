#pragma once
// The player's balances, one account per currency. The economy module implements it.
#include <stdexcept>
#include <string>

#include "core/contracts/Money.h"

namespace mg {

/// One balance of the wallet; the economy module defines it (services/economy/Account.h).
class Account;

/// Spending more than the balance.
class NotEnoughMoneyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IWallet {
 public:
  virtual ~IWallet() = default;
  /// The balance; 0 when there is no account.
  virtual Amount GetAmountOf(const ICurrencyType& type) const = 0;
  /// The account, or null.
  virtual Account* GetAccount(const ICurrencyType& currency) const = 0;
  /// Adds money (making the account when missing). Requests no save: the caller does.
  virtual void Add(const Money& money, const std::string& info) = 0;
  /// True when the balance is at least the money's amount.
  virtual bool CanSpend(const Money& money) const = 0;
  /// Spends and requests a save; NotEnoughMoneyError ("Can not spend {0} of {1}!") when short.
  virtual void Spend(const Money& money, const std::string& info) = 0;
  /// True once a first start's balances or a saved record were taken.
  virtual bool WasInitialized() const = 0;
};

}  // namespace mg
