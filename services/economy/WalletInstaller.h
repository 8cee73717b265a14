#pragma once
// The wallet module: the wallet and its accounts, its signals, its save record and its
// configuration. Its initializer prepares the wallet with the other logic components,
// which puts it on the list of saveable components.
#include <memory>
#include <string>

#include "core/installers/AddonInstaller.h"
#include "core/installers/ILogicComponentInitializer.h"
#include "platform/di/Inject.h"
#include "services/economy/Wallet.h"

namespace mg {

class WalletInitializer final : public ILogicComponentInitializer {
  Inject<Wallet> wallet;
  MG_INJECT(wallet)

 public:
  /// Announces the wallet as a logic component (made on first injection).
  void Prepare() override;
};

class WalletInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Core.Wallet";

  std::string Name() const override { return ModuleName; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override;

 protected:
  /// IWallet (and Wallet) to one Wallet, AccountValueChanged, IAccountFactory, IRemoteRewardProvider,
  /// BuyMoreCurrency; then the "Wallet" save record, the wallet's icons and WalletConfig for
  /// configuration filling.
  void InstallBindings() override;
  /// Debug builds: Space (nothing), Ctrl-click (10,000,000 gems), R (reload), Alt-click (1,000,000 gems).
  DebugActions ProvideHotKeys() override;
};

}  // namespace mg
