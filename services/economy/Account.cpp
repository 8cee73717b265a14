#include "services/economy/Account.h"

#include <stdexcept>

#include "core/contracts/MoneyFactory.h"

namespace mg {

void Account::Add(const Money& money, const std::string& info) {
  if (&money.Type() != currency_)
    throw std::invalid_argument("Can not add currency of type " + money.Type().Name() + " to " + currency_->Name() +
                                " account");
  amount_ += money.GetAmount();
  accountValueChanged->Dispatch(
      AccountChangedArgs{false, currency_, amount_, money.GetAmount(), spent_, TransactionInfo{info, TransactionType::Received}});
}

void Account::Spend(const Money& money, const std::string& info) {
  if (&money.Type() != currency_)
    throw std::invalid_argument("Can not spend currency of type " + money.Type().Name() + " from " +
                                currency_->Name() + " account");
  amount_ -= money.GetAmount();
  spent_ += money.GetAmount();
  accountValueChanged->Dispatch(AccountChangedArgs{false, currency_, amount_, Amount() - money.GetAmount(), spent_,
                                                   TransactionInfo{info, TransactionType::Spend}});
}

void Account::AnnounceInitialization() {
  accountValueChanged->Dispatch(AccountChangedArgs{true, currency_, amount_, Amount(), spent_, std::nullopt});
}

}  // namespace mg
