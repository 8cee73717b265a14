/*
 * Drives a Wallet built by the injector and observes it from outside, through its balances and two
 * signals. Each operation goes into the wallet; AccountValueChanged and SaveRequested come back to
 * the fixture, which keeps the change records in order and counts the save requests. The tests
 * therefore check both the amount left and what was announced on the way. Where a test first adds
 * money as setup, it may clear the recorded changes so that later counts cover one operation only.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/logic/LogicSignals.h"

#include "core/contracts/Currencies.h"
#include "platform/log/Log.h"
#include "services/economy/IAccountFactory.h"
#include "services/economy/InjectingAccountFactory.h"
#include "services/economy/Wallet.h"

namespace mg::test {
namespace {

class WalletTest : public ::testing::Test, public LifetimeOwner {
 protected:
  void SetUp() override {
    // The bindings come before Get<Wallet>, because the wallet is built from them at that call.
    // The two signals are bound as singles so that the wallet and the fixture's listeners share
    // the same objects.
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<LogicComponentStarted>().ToSingle();
    injector.Bind<MoneyFactory>().ToValue(factory);
    auto config = std::make_shared<WalletConfig>();
    // "Gold" is a name the default MoneyFactory does not know, so only two of these three entries
    // can become accounts.
    config->Defaults.currencies = Json{{"Stars", 50}, {"Gold", 3}, {"FreeKey", 2}};
    injector.Bind<WalletConfig>().ToValue(config);
    injector.Bind<AccountValueChanged>().ToSingle();
    injector.Bind<SaveRequested>().ToSingle();
    injector.Bind<IAccountFactory>().ToSingle<InjectingAccountFactory>();
    injector.Bind<Wallet>().ToSingle();
    wallet = injector.Get<Wallet>();
    injector.Get<AccountValueChanged>()->AddListener(*this, &WalletTest::OnChanged);
    injector.Get<SaveRequested>()->AddListener(*this, &WalletTest::OnSaveRequested);
  }
  void OnChanged(const AccountChangedArgs& args) { changes.push_back(args); }
  void OnSaveRequested(SaveType) { ++saveRequests; }

  Money Gems(int amount) const { return factory->Create<Stars>(amount); }

  Injector injector;
  std::shared_ptr<MoneyFactory> factory = MoneyFactory::MakeDefault();
  std::shared_ptr<Wallet> wallet;
  std::vector<AccountChangedArgs> changes;
  int saveRequests = 0;
};

TEST_F(WalletTest, FirstStartTakesTheDefaultsAsChangesAndSkipsUnknownNames) {
  LogCapture log;
  wallet->PrepareInitial();
  EXPECT_TRUE(wallet->WasInitialized());
  EXPECT_EQ(wallet->GetAmountOf(Stars::Instance()), Amount(50));
  EXPECT_EQ(wallet->GetAmountOf(FreeKey::Instance()), Amount(2));
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_FALSE(changes[0].IsInitialization);
  // Relies on Stars being handled before FreeKey; in the other order the first delta would be 2.
  EXPECT_EQ(changes[0].Delta, Amount(50));
  EXPECT_EQ(changes[0].Transaction->Info, "InitialValue");
  EXPECT_EQ(saveRequests, 0);
  EXPECT_TRUE(log.Contains("Gold"));
}

TEST_F(WalletTest, SpendExactlyTheBalance) {
  wallet->Add(Gems(5), "test");
  changes.clear();
  wallet->Spend(Gems(5), "ability");
  EXPECT_EQ(wallet->GetAmountOf(Stars::Instance()), Amount(0));
  EXPECT_EQ(wallet->GetAccount(Stars::Instance())->Spent(), Amount(5));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].Delta, Amount(-5));
  EXPECT_EQ(changes[0].TotalSpent, Amount(5));
  EXPECT_EQ(changes[0].Transaction->Type, TransactionType::Spend);
  EXPECT_EQ(saveRequests, 1);
}

TEST_F(WalletTest, SpendingMoreThanTheBalanceThrowsAndChangesNothing) {
  wallet->Add(Gems(5), "test");
  changes.clear();
  // Uses try and catch because the message text is compared too; FAIL() ends the test if Spend
  // returns normally.
  try {
    wallet->Spend(Gems(6), "ability");
    FAIL();
  } catch (const NotEnoughMoneyError& error) {
    EXPECT_STREQ(error.what(), "Can not spend 6 of Stars!");
  }
  EXPECT_EQ(wallet->GetAmountOf(Stars::Instance()), Amount(5));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(saveRequests, 0);
  // FreeFreeze was never added here, so its balance is zero and even 1 is too much. The failed
  // spend still leaves an account behind, as the next line checks.
  EXPECT_THROW(wallet->Spend(factory->Create<FreeFreeze>(1), "x"), NotEnoughMoneyError);
  EXPECT_NE(wallet->GetAccount(FreeFreeze::Instance()), nullptr);
}

// Before the first Add there is no account and GetAccount gives null, while GetAmountOf already
// answers 0.
TEST_F(WalletTest, AddMakesAnAccountAndRequestsNoSave) {
  EXPECT_EQ(wallet->GetAccount(FreeFreeze::Instance()), nullptr);
  EXPECT_EQ(wallet->GetAmountOf(FreeFreeze::Instance()), Amount(0));
  wallet->Add(factory->Create<FreeFreeze>(10), "reward");
  EXPECT_EQ(wallet->GetAmountOf(FreeFreeze::Instance()), Amount(10));
  EXPECT_EQ(saveRequests, 0);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].Value, Amount(10));
}

TEST_F(WalletTest, LoadingTakesTheLaterDuplicateSkipsBlanksAndAnnouncesAfterLoad) {
  WalletSaveData save;
  // Stars appears twice, with 3 and then 7, and the later entry wins. The blank name is dropped,
  // so four entries leave two accounts.
  save.accounts = {{"Stars", 3, 1}, {"  ", 9, 0}, {"FreeKey", 4, 0}, {"Stars", 7, 2}};
  ASSERT_TRUE(wallet->Deserialize(save, {}));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(wallet->GetAmountOf(Stars::Instance()), Amount(7));
  // Deserialize is silent; the announcement waits for OnPostLoad. It marks each change as
  // initialization, with a zero delta and no transaction, so listeners can tell it from earned
  // money.
  wallet->OnPostLoad({}, {});
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_TRUE(changes[0].IsInitialization);
  EXPECT_EQ(changes[0].Delta, Amount(0));
  EXPECT_FALSE(changes[0].Transaction.has_value());

  // The saved data must be a snapshot: the Add that follows raises the wallet to 8, but the copy
  // still holds 7.
  WalletSaveData copy = wallet->Serialize();
  wallet->Add(Gems(1), "later");
  ASSERT_EQ(copy.accounts.size(), 2u);
  EXPECT_EQ(copy.accounts[0].amount, 7);
}

TEST_F(WalletTest, AnUnknownCurrencyInTheSaveLeavesTheWalletAsItWas) {
  wallet->Add(Gems(2), "test");
  WalletSaveData save;
  // The valid Stars entry stands before the unknown Gold, so a wallet that applied entries one by
  // one would end at 9 instead of keeping 2.
  save.accounts = {{"Stars", 9, 0}, {"Gold", 1, 0}};
  EXPECT_THROW(wallet->Deserialize(save, {}), CurrencyNotFoundError);
  EXPECT_EQ(wallet->GetAmountOf(Stars::Instance()), Amount(2));
}

}  // namespace
}  // namespace mg::test
