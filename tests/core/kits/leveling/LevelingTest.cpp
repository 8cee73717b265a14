/*
 * Checks three separate pieces of player progress without a scene: levels and experience, session
 * totals, and items bought from a wallet. Experience is tested through an injector that shares one
 * Leveling table with it, and the session times come from a clock that moves when the test
 * advances it. The unlockable works against small fakes for wallet, price and item, whose fields
 * the test changes between attempts and reads afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/contracts/Currencies.h"
#include "core/kits/leveling/Experience.h"
#include "core/kits/session/SessionCookie.h"
#include "core/kits/session/SystemDateTime.h"
#include "core/kits/unlockables/FourStateUnlockable.h"
#include "platform/di/Injector.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

// A row's position is its level and its first value is the experience at which that level begins.
// The second value is a tenth of the first, 25 for 250, and no test here checks it.
std::vector<LevelData> Table(std::vector<int> thresholds) {
  std::vector<LevelData> rows;
  for (int exp : thresholds) rows.emplace_back(exp, exp / 10);
  return rows;
}

TEST(Leveling, TheExperienceTableGivesLevelsAndThresholds) {
  Leveling leveling;
  leveling.Init(Table({0, 100, 250, 500}));
  struct Case {
    int exp;
    int level;
  };
  // The level is the last row whose threshold has been reached: 249 is still 1, 250 is 2, and
  // anything past 500 stays at 3.
  for (const Case& c : std::vector<Case>{{0, 0}, {99, 0}, {100, 1}, {249, 1}, {250, 2}, {300, 2}, {500, 3}, {90000, 3}}) {
    EXPECT_EQ(leveling.GetLevelForExp(c.exp), c.level) << c.exp;
  }
  EXPECT_TRUE(leveling.IsLevelUp(99, 100));
  EXPECT_FALSE(leveling.IsLevelUp(100, 249));
  // Compares levels, not amounts: 300 to 100 goes from level 2 to level 1, which is not a level
  // up.
  EXPECT_FALSE(leveling.IsLevelUp(300, 100));
  EXPECT_EQ(leveling.FloorExp(120), 100);
  EXPECT_EQ(leveling.CeilExp(120), 250);
  EXPECT_EQ(leveling.FloorExp(500), 500);
  // 500 opens the last level, so there is no next threshold to return.
  EXPECT_THROW(leveling.CeilExp(500), std::out_of_range);

  Leveling late;
  late.Init(Table({10, 100}));
  EXPECT_EQ(late.GetLevelForExp(5), 1);  // below the first threshold the answer is one
  EXPECT_THROW(late.FloorExp(5), std::out_of_range);

  Leveling broken;
  EXPECT_THROW(broken.Init({}), std::invalid_argument);
  // Thresholds must rise strictly, so a repeated 100 is refused just as an empty table is.
  EXPECT_THROW(broken.Init(Table({0, 100, 100})), std::invalid_argument);
}

TEST(Leveling, OneGrantLiftsThePlayerOneLevelAtMostAndTheTableEndIsTheCap) {
  Injector injector;
  injector.Bind<Leveling>().ToSingle();
  injector.Bind<Defaults>().ToSingle();
  injector.Bind<Experience>().ToSingle();
  // The table is filled before Experience is used, since the cap for each grant comes from it.
  injector.Get<Leveling>()->Init(Table({0, 100, 250, 500}));
  Experience& experience = *injector.Get<Experience>();
  struct Case {
    int from;
    int amount;
    int to;
  };
  // 50 is level 0, so 1000 more may reach level 1 but not level 2, which begins at 250: the result
  // is 249. Zero and negative grants change nothing. In the last row the sum would not fit an int,
  // and the value stays as it is.
  for (const Case& c : std::vector<Case>{{50, 1000, 249},  // to one below the level after next
                                         {50, 30, 80},
                                         {50, 0, 50},
                                         {50, -20, 50},
                                         {300, 1000, 500},  // past the table: the last threshold, reached
                                         {500, 10, 500},
                                         {INT_MAX - 5, 10, INT_MAX - 5}}) {
    // Written directly to choose the starting point, so the cap applies to the grant alone.
    experience.Value = c.from;
    experience.AddExp(c.amount);
    EXPECT_EQ(experience.Value, c.to) << c.from << " + " << c.amount;
  }
  experience.Value = 120;
  experience.Invalidate();
  EXPECT_EQ(experience.Value, 120);
  EXPECT_EQ(experience.Level(), 1);
}

TEST(SessionRecord, DurationsAndWatchedAdsAddThePreviousSessions) {
  using namespace std::chrono_literals;
  TestClock clock;
  Injector injector;
  injector.Bind<IClock>().ToValue(static_cast<IClock&>(clock));
  injector.Bind<IDateTime>().ToSingle<SystemDateTime>();
  const IDateTime& now = *injector.Get<IDateTime>();
  SessionCookie cookie;
  EXPECT_FALSE(cookie.GetSessionData().has_value());
  // Seven watched ads and two hours come from earlier sessions. After 90 seconds this session
  // lasts 90 s and all sessions together 7290 s.
  cookie.SetSession(SessionDate(4, "session-4", 7, now.UtcNow(), 2h));
  clock.Advance(90);
  const SessionDate& date = *cookie.GetSessionData();
  EXPECT_EQ(date.SessionDuration(now.UtcNow()), 90s);
  EXPECT_EQ(date.AllSessionsDuration(now.UtcNow()), 2h + 90s);
  cookie.SetSession([&] {
    // The record is read as const, so a changed copy is stored as a whole; 7 earlier ads plus 2
    // now make 9.
    SessionDate watched = date;
    watched.SessionAddWatched = 2;
    return watched;
  }());
  EXPECT_EQ(cookie.GetSessionData()->TotalAddWatched(), 9);
}

// Keeps one balance whatever the currency. Spend subtracts without checking, so the code under
// test has to ask CanSpend first, and the recorded texts show how often it paid.
class FakeWallet : public IWallet {
 public:
  Amount GetAmountOf(const ICurrencyType&) const override { return gems; }
  Account* GetAccount(const ICurrencyType&) const override { return nullptr; }
  void Add(const Money& money, const std::string&) override { gems = gems.Value() + money.GetAmount().Value(); }
  bool CanSpend(const Money& money) const override { return gems.Value() >= money.GetAmount().Value(); }
  void Spend(const Money& money, const std::string& info) override {
    gems = gems.Value() - money.GetAmount().Value();
    spendings.push_back(info);
  }
  bool WasInitialized() const override { return true; }
  Amount gems = 0;
  std::vector<std::string> spendings;
};

struct Skin : IUnlockSuccessReceiver {
  void OnUnlockSuccess() override { ++unlocks; }
  std::string name = "Golden archer";
  int unlocks = 0;
};

struct SkinPrice : IUnlockCostProvider<Skin> {
  // Reads the field on each call, so a test can change the price between two attempts.
  Money CostForUnlock(const Skin&) const override { return Money(Stars::Instance(), price); }
  int price = 40;
};

struct StateWatcher : LifetimeOwner {
  int changes = 0;
};

TEST(Unlockables, AnAvailableItemIsBoughtOnceWhenTheWalletHoldsItsPrice) {
  FakeWallet wallet;
  SkinPrice price;
  Skin skin;
  FourStateUnlockable<Skin> item(wallet, price, [](const Skin& s) { return "unlock " + s.name; }, skin);
  StateWatcher watcher;
  item.StateChanged.AddListener(watcher, watcher, [](StateWatcher& w, Skin* const&) { ++w.changes; });
  wallet.gems = 100;
  // 100 would cover the price of 40, so it is the state that stops this purchase.
  EXPECT_FALSE(item.TryUnlock());  // still hidden
  item.State(LockState::Locked);
  item.State(LockState::Locked);
  // Setting the same state again sends no signal.
  EXPECT_EQ(watcher.changes, 1);
  item.State(LockState::Available);
  price.price = 150;  // asked anew: now too dear
  EXPECT_FALSE(item.TryUnlock());
  EXPECT_EQ(item.State(), LockState::Available);
  price.price = 60;
  EXPECT_TRUE(item.TryUnlock());
  EXPECT_FALSE(item.TryUnlock());
  // 100 minus the price of 60 leaves 40, so the failed attempts cost nothing.
  EXPECT_EQ(wallet.gems.Value(), 40);
  EXPECT_EQ(wallet.spendings, (std::vector<std::string>{"unlock Golden archer"}));
  EXPECT_EQ(item.State(), LockState::Unlocked);
  // Locked, Available and Unlocked, one signal each.
  EXPECT_EQ(watcher.changes, 3);
  EXPECT_EQ(skin.unlocks, 1);
}

}  // namespace
}  // namespace mg::test
