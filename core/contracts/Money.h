#pragma once
// Money: an amount of one currency.
#include <string>

#include "core/contracts/Amount.h"
#include "core/contracts/ICurrencyType.h"
#include "core/contracts/IHasAmount.h"

namespace mg {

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

}  // namespace mg
