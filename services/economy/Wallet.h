#pragma once
// The wallet: the saveable component behind IWallet, saved as the member "Wallet".
#include <memory>
#include <utility>
#include <vector>

#include "core/contracts/IWallet.h"
#include "core/contracts/MoneyFactory.h"
#include "services/economy/Account.h"
#include "services/economy/IAccountFactory.h"
#include "services/economy/WalletConfig.h"
#include "services/economy/WalletSaveData.h"
#include "services/saves/SaveableComponent.h"

namespace mg {

class Wallet final : public SaveableComponent<WalletSaveData>, public IWallet {
 public:
  Amount GetAmountOf(const ICurrencyType& type) const override;
  Account* GetAccount(const ICurrencyType& currency) const override;
  void Add(const Money& money, const std::string& info) override;
  bool CanSpend(const Money& money) const override;
  void Spend(const Money& money, const std::string& info) override;
  bool WasInitialized() const override { return wasInitialized_; }

  /// A first start: the configured balances, each as a change with the information "InitialValue".
  void PrepareInitial() override;
  /// Announces every loaded balance once all components have loaded.
  void OnPostLoad(TimeSpan timeSinceSave, std::chrono::system_clock::time_point utcNow) override;
  WalletSaveData Serialize() override;
  /// Takes the saved accounts (the later of two records of one currency wins; blank names are
  /// skipped; a negative amount or spent total is logged and taken as 0). Refuses (false) a record
  /// whose amount or spent total is not finite, and throws CurrencyNotFoundError for an unknown
  /// currency, both leaving the wallet as it was.
  bool Deserialize(const WalletSaveData& save, SaveTime lastSaveTime) override;

 protected:
  Inject<IAccountFactory> accountFactory;
  Inject<WalletConfig> walletConfig;
  Inject<MoneyFactory> moneyFactory;
  MG_INJECT_DERIVED(SaveableComponent<WalletSaveData>, accountFactory, walletConfig, moneyFactory)

 private:
  Account& AccountFor(const ICurrencyType& currency);
  std::vector<std::pair<const ICurrencyType*, std::shared_ptr<Account>>> accounts_;
  bool wasInitialized_ = false;
};

}  // namespace mg
