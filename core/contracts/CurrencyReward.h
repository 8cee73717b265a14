#pragma once
// A reward of money: paid into the wallet with an information text naming where it came from.
#include <string>

#include "core/contracts/IReward.h"
#include "core/contracts/IWallet.h"
#include "core/contracts/Money.h"

namespace mg {

class CurrencyReward : public IReward {
  Inject<IWallet> Wallet;
  MG_INJECT(Wallet)

 public:
  /// forceSave asks the save system to write at once once paid (the rewards module does that).
  CurrencyReward(Money money, std::string info, bool forceSave = false)
      : currency_(std::move(money)), info_(std::move(info)), forceSave_(forceSave) {}

  /// Adds the money to the wallet with the information text.
  void Give() override { Wallet->Add(currency_, info_); }

  const Money& Currency() const { return currency_; }
  const ICurrencyType& CurrencyType() const { return currency_.Type(); }
  Amount GetAmount() const override { return currency_.GetAmount(); }
  RewardType Type() const override { return RewardType::Currency; }
  const std::string& Info() const { return info_; }
  bool ForceSave() const { return forceSave_; }

 private:
  Money currency_;
  std::string info_;
  bool forceSave_;
};

}  // namespace mg
