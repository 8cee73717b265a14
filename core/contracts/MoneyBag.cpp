/*
 * Merges money into one entry per currency by linear search, so entries keep first-added order.
 */
#include "core/contracts/MoneyBag.h"

namespace mg {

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
