#include "services/economy/WalletInstaller.h"

#include "core/contracts/BuyMoreCurrency.h"
#include "services/economy/IAccountFactory.h"
#include "services/economy/InjectingAccountFactory.h"
#include "services/economy/WalletConfig.h"
#include "services/economy/WalletSaveData.h"
#include "services/economy/WalletSignals.h"
#include "services/saves/SaveInjector.h"

namespace mg {

void WalletInitializer::Prepare() { wallet->Prepare(); }

std::shared_ptr<ILogicComponentInitializer> WalletInstaller::LogicInitializer() {
  return std::make_shared<WalletInitializer>();
}

void WalletInstaller::InstallBindings() {
  Injector& binder = InjectionBinder();
  // Both keys lead to one wallet: the game pays and spends through IWallet, the initializer
  // prepares the component itself.
  binder.Bind<IWallet, Wallet>().ToSingle<Wallet>();
  binder.Bind<AccountValueChanged>().ToSingle();
  binder.Bind<IAccountFactory>().ToSingle<InjectingAccountFactory>();
  binder.Bind<BuyMoreCurrency>().ToSingle();
  // The record types are process-wide; a second context in one process (a restart in a test)
  // finds the record registered already.
  static const bool registered = (SaveInjector::Register<WalletSaveData>(), true);
  (void)registered;
  RegisterObjectToConfigure<WalletConfig>();
}

}  // namespace mg
