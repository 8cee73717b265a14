#include "core/contracts/Money.h"

#include <stdexcept>

namespace mg {

Money Money::AddSame(const Money& other) const {
  if (other.type_ != type_) throw std::invalid_argument("");
  return Money(*type_, moneyAmount_ + other.moneyAmount_);
}

MoneyBag::MoneyBag(std::initializer_list<Money> money) {
  for (const Money& item : money) Add(item);
}

void MoneyBag::Add(const Money& money) {
  for (Money& item : moneyList_) {
    if (&item.Type() == &money.Type()) {
      item = item.AddSame(money);
      return;
    }
  }
  moneyList_.push_back(money);
}

}  // namespace mg
