#pragma once
// Money: an amount of one currency, and a bag of money of several currencies.
#include <string>
#include <vector>

#include "core/contracts/Amount.h"
#include "core/contracts/CurrencyType.h"

namespace mg {

/// Something that carries an amount.
class IHasAmount {
 public:
  virtual ~IHasAmount() = default;
  virtual Amount GetAmount() const = 0;
};

class Money;
/// A priced item.
class IHasPrice {
 public:
  virtual ~IHasPrice() = default;
  virtual Money Price() const = 0;
};

class Money : public IHasAmount {
 public:
  /// Money of `type`, which must be the currency's single instance (the factory checks it).
  Money(const ICurrencyType& type, Amount amount) : moneyAmount_(amount), type_(&type) {}

  Amount GetAmount() const override { return moneyAmount_; }
  const ICurrencyType& Type() const { return *type_; }

  /// The sum with money of the same currency; std::invalid_argument for another currency.
  Money AddSame(const Money& other) const;
  /// The amount's short form.
  std::string ToString() const { return moneyAmount_.ToString(); }

  friend bool operator==(const Money& a, const Money& b) {
    return a.type_ == b.type_ && a.moneyAmount_ == b.moneyAmount_;
  }

 private:
  Amount moneyAmount_;
  const ICurrencyType* type_;
};

/// Money of several currencies, one entry per currency.
class MoneyBag {
 public:
  MoneyBag() = default;
  MoneyBag(std::initializer_list<Money> money);

  /// Adds to the entry of the same currency, or appends.
  void Add(const Money& money);
  /// True when the bag holds money of currency T.
  template <typename T>
  bool Has() const {
    for (const Money& money : moneyList_)
      if (&money.Type() == &T::Instance()) return true;
    return false;
  }
  /// True when the bag's money of currency T is at least `amount`.
  template <typename T>
  bool Has(Amount amount) const {
    for (const Money& money : moneyList_)
      if (&money.Type() == &T::Instance()) return money.GetAmount() >= amount;
    return false;
  }
  const std::vector<Money>& Items() const { return moneyList_; }

 private:
  std::vector<Money> moneyList_;
};

}  // namespace mg
