#pragma once
#include <memory>

#include "core/contracts/Money.h"
#include "core/contracts/MoneyFactory.h"

namespace mg {

/// The registry that static helpers use; the application context sets it at start.
class MoneyExt {
 public:
  static std::shared_ptr<MoneyFactory> Factory;

  template <typename T>
  static Money Of(int amount) {
    return Checked().Create<T>(amount);
  }
  template <typename T>
  static Money Of(Amount amount) {
    return Checked().Create<T>(amount);
  }
  static Money Of(Amount amount, const ICurrencyType& currency) { return Checked().Create(currency, amount); }

 private:
  static const MoneyFactory& Checked();
};

}  // namespace mg
