#pragma once
#include <initializer_list>
#include <vector>

#include "core/contracts/Money.h"

namespace mg {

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
