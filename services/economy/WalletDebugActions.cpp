#ifndef NDEBUG
#include "services/economy/WalletDebugActions.h"

#include <memory>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/IRewarder.h"
#include "core/logic/LogicSignals.h"

namespace mg {

namespace {
void GiveGems(Injector& injector, int gems, const char* info) {
  auto reward = std::make_shared<CurrencyReward>(Money(Stars::Instance(), Amount(gems)), info);
  injector.Get<IRewarder>()->GiveReward(std::shared_ptr<IReward>(std::move(reward)));
}
}  // namespace

void AddCoinsRewardAction::Action() { GiveGems(*Context, kGems, "AddCoinsRewardAction"); }

void AddGoldRewardAction::Action() { GiveGems(*Context, kGems, ""); }

void ReloadGameAction::Action() { Context->Get<ReloadGameCompletely>()->Dispatch(); }

DebugActions MakeWalletDebugActions() {
  return {std::make_shared<EmptyWalletAction>(), std::make_shared<AddCoinsRewardAction>(),
          std::make_shared<ReloadGameAction>(), std::make_shared<AddGoldRewardAction>()};
}

}  // namespace mg
#endif
