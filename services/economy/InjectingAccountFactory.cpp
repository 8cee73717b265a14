/*
 * Builds accounts from a saved record, whose currency name is resolved first, or from a currency
 * and a starting amount. Each account is injected before it is returned, so callers do not receive
 * one without its dependencies.
 */
#include "services/economy/InjectingAccountFactory.h"

#include "core/contracts/MoneyFactory.h"
#include "services/economy/Account.h"

namespace mg {

std::shared_ptr<Account> InjectingAccountFactory::Create(const AccountSaveModel& saveModel) {
  const ICurrencyType& currency = moneyFactory->TypeOf(saveModel.currency);
  auto account = std::make_shared<Account>(currency, Amount(saveModel.amount), Amount(saveModel.spent));
  injector->Inject(*account);
  return account;
}

std::shared_ptr<Account> InjectingAccountFactory::Create(const ICurrencyType& currency, int amount) {
  auto account = std::make_shared<Account>(currency, Amount(amount));
  injector->Inject(*account);
  return account;
}

}  // namespace mg
