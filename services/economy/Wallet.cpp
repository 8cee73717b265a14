/*
 * Keeps one account per currency in a list searched by the address of the currency type. Reading a
 * currency without an account gives a zero amount, while Add and Spend create the account on first
 * use. PrepareInitial and Deserialize each replace the whole list, and OnPostLoad has every
 * account announce its balance.
 */
#include "services/economy/Wallet.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/log/Log.h"
#include "services/economy/Account.h"

namespace mg {

Account* Wallet::GetAccount(const ICurrencyType& currency) const {
  for (const auto& [type, account] : accounts_)
    if (type == &currency) return account.get();
  return nullptr;
}

Amount Wallet::GetAmountOf(const ICurrencyType& type) const {
  const Account* account = GetAccount(type);
  return account ? account->GetAmount() : Amount();
}

// The reference survives growth of the list, because the entries hold pointers to the accounts.
Account& Wallet::AccountFor(const ICurrencyType& currency) {
  if (Account* account = GetAccount(currency)) return *account;
  accounts_.emplace_back(&currency, accountFactory->Create(currency, 0));
  return *accounts_.back().second;
}

void Wallet::Add(const Money& money, const std::string& info) { AccountFor(money.Type()).Add(money, info); }

bool Wallet::CanSpend(const Money& money) const { return GetAmountOf(money.Type()) >= money.GetAmount(); }

void Wallet::Spend(const Money& money, const std::string& info) {
  Account& account = AccountFor(money.Type());
  // Checked before the account is touched, so a refused spend leaves the balance as it was. An
  // exact match passes: 50 can be spent from 50.
  if (!CanSpend(money))
    throw NotEnoughMoneyError("Can not spend " + money.ToString() + " of " + money.Type().Name() + "!");
  account.Spend(money, info);
  ScheduleSave();
}

void Wallet::PrepareInitial() {
  accounts_.clear();
  for (const auto& [name, balance] : walletConfig->Defaults.Currencies()) {
    try {
      Add(moneyFactory->Create(name, Amount(balance)), "InitialValue");
    } catch (const CurrencyNotFoundError& error) {
      // A misspelt name in the designer data must not stop every new player's start.
      LogErrorF("wallet_defaults names an unknown currency '{}': {}", name, error.what());
    }
  }
  wasInitialized_ = true;
}

void Wallet::OnPostLoad(TimeSpan, std::chrono::system_clock::time_point) {
  for (const auto& [type, account] : accounts_) account->AnnounceInitialization();
}

WalletSaveData Wallet::Serialize() {
  WalletSaveData save;
  save.accounts.reserve(accounts_.size());
  for (const auto& [type, account] : accounts_) save.accounts.push_back(account->ToSave());
  return save;
}

namespace {
/// False for a record no balance can come from; a negative balance is logged and read as 0.
bool CheckAccount(AccountSaveModel& record) {
  // Has to come before the sign check: NaN fails every comparison and would be read there as 0,
  // and positive infinity would pass.
  if (!std::isfinite(record.amount) || !std::isfinite(record.spent)) {
    LogErrorF("The saved {} account holds {} (spent {}), which is no amount of money", record.currency, record.amount,
              record.spent);
    return false;
  }
  for (double* value : {&record.amount, &record.spent}) {
    if (*value >= 0) continue;
    LogErrorF("The saved {} account holds the negative {} {}; read as 0", record.currency,
              value == &record.amount ? "amount" : "spent", *value);
    *value = 0;
  }
  return true;
}
}  // namespace

bool Wallet::Deserialize(const WalletSaveData& save, SaveTime) {
  // Filled aside and moved in at the end, so a refusal or an exception midway leaves the current
  // accounts in place.
  std::vector<std::pair<const ICurrencyType*, std::shared_ptr<Account>>> loaded;
  // Copied because CheckAccount may correct the record, while the save is const.
  for (AccountSaveModel record : save.accounts) {
    // Also true for an empty name. The unsigned char parameter matters, since isspace is undefined
    // for negative values.
    if (std::all_of(record.currency.begin(), record.currency.end(), [](unsigned char c) { return std::isspace(c); }))
      continue;
    if (!CheckAccount(record)) return false;
    auto account = accountFactory->Create(record);
    // A repeated currency replaces the earlier account and keeps its place: records of 5 and then
    // 8 give 8, not 13.
    auto same = std::find_if(loaded.begin(), loaded.end(), [&](const auto& entry) { return entry.first == &account->Currency(); });
    if (same != loaded.end())
      same->second = std::move(account);
    else
      loaded.emplace_back(&account->Currency(), std::move(account));
  }
  accounts_ = std::move(loaded);
  wasInitialized_ = true;
  return true;
}

}  // namespace mg
