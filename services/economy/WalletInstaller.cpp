#include "services/economy/WalletInstaller.h"

#include "core/contracts/BuyMoreCurrency.h"
#include "core/icons/Icons.h"
#include "platform/scene/Resources.h"
#include "services/economy/IAccountFactory.h"
#include "services/economy/InjectingAccountFactory.h"
#include "services/economy/StubRewardProvider.h"
#include "services/economy/WalletDebugActions.h"
#include "services/economy/WalletIcons.h"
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
  // Weak: a build with a real remote-reward service binds its own provider.
  binder.Bind<IRemoteRewardProvider>().Weak().ToSingle<StubRewardProvider>();
  binder.Bind<BuyMoreCurrency>().ToSingle();
  // The record types are process-wide; a second context in one process (a restart in a test)
  // finds the record registered already.
  static const bool registered = (SaveInjector::Register<WalletSaveData>(), true);
  (void)registered;
  // The first icon set that loaded serves the whole process.
  if (Icons::Get<WalletIcons>() == nullptr && binder.IsBound<Resources>())
    Icons::Register<WalletIcons>(*binder.Get<Resources>());
  RegisterObjectToConfigure<WalletConfig>();
}

DebugActions WalletInstaller::ProvideHotKeys() {
#ifndef NDEBUG
  return MakeWalletDebugActions();
#else
  return {};
#endif
}

}  // namespace mg
