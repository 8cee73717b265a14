#pragma once
#include <memory>

#include "platform/di/Inject.h"
#include "services/economy/Account.h"
#include "services/economy/IAccountFactory.h"
#include "services/economy/WalletSaveData.h"

namespace mg {

class MoneyFactory;

/// Makes accounts and injects them, so every account holds the one change signal.
class InjectingAccountFactory final : public IAccountFactory {
  Inject<Injector> injector;
  Inject<MoneyFactory> moneyFactory;
  MG_INJECT(injector, moneyFactory)

 public:
  std::shared_ptr<Account> Create(const AccountSaveModel& saveModel) override;
  std::shared_ptr<Account> Create(const ICurrencyType& currency, int amount) override;
};

}  // namespace mg
