// The rewarder: pending records while icons fly, payment on the first icon, payment of what
// a killed run left pending, and the save member that carries them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/random/Guid.h"
#include "services/rewards/CurrencyRewardData.h"
#include "services/saves/SaveRecordTypes.h"
#include "tests/services/rewards/RewardsTestSupport.h"

namespace mg::test {
namespace {

class RewarderTest : public ::testing::Test {
 protected:
  // Both types must be registered before a record is written to or read from JSON. This runs ahead
  // of every test against process-wide registries, so registration has to tolerate being repeated.
  void SetUp() override {
    CurrencyRewardData::RegisterType();
    SaveRecordTypes::Global().Add<RewarderSaveData>();
  }
  /// The record as the save file's JSON holds it.
  static Json Saved(Rewarder& rewarder) {
    // Goes through the registered writer, so the tests compare the form that reaches the file and
    // not the in-memory struct.
    RewarderSaveData save = rewarder.Serialize();
    return SaveRecordTypes::Global().Find("Rewarder")->Write(save);
  }
  /// A record read back from the save file's JSON.
  static RewarderSaveData Loaded(const Json& json) {
    // Read returns a pointer to a base type; the cast relies on the "Rewarder" entry being
    // registered for RewarderSaveData. The record is copied out, so the result outlives that
    // pointer. Errors thrown while reading pass through to the caller.
    return *std::static_pointer_cast<RewarderSaveData>(SaveRecordTypes::Global().Find("Rewarder")->Read(json));
  }

  // GoogleTest builds a new fixture for each test, so wallet, pending records and save counter do
  // not carry over.
  RewardsWorld world;
};

TEST_F(RewarderTest, AFlyingRewardIsPendingUntilItsFirstIconLandsThenPaidAndForgotten) {
  ManualVisualRewarder& icons = world.WithIcons();
  Rewarder& rewarder = world.Get();
  rewarder.GiveReward(RewardsWorld::Flying(RewardsWorld::GemReward(2, "StarDestroyed")));

  EXPECT_EQ(world.Gems(), Amount(0)) << "nothing is paid before an icon lands";
  ASSERT_EQ(rewarder.Pending().size(), 1u);
  const std::string id = rewarder.Pending().begin()->first;
  EXPECT_TRUE(Guid::Parse(id).has_value());
  // The flight carries the id of its pending record, which is how a landing icon finds the reward
  // it has to pay.
  EXPECT_EQ(id, icons.flights.at(0).options.DelayId);
  const Json saved = Saved(rewarder);
  EXPECT_EQ(saved["DelayRewards"][id],
            Json::parse(R"({"$type": "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet",
                            "currencyType": "Stars", "currencyAmount": 2.0, "SpendingInfo": "StarDestroyed"})"));
  EXPECT_EQ(world.saveRequests, 1) << "the pending record asks for its save";

  // Landing pays 2 and removes the record. The save counter goes from 1 to 3: one request for
  // storing, one for the payment and one for the removal.
  icons.Land(0);
  EXPECT_EQ(world.Gems(), Amount(2));
  EXPECT_EQ(world.wallet->infos, std::vector<std::string>{"StarDestroyed"});
  EXPECT_TRUE(rewarder.Pending().empty());
  EXPECT_EQ(Saved(rewarder)["DelayRewards"], Json::object());
  EXPECT_EQ(world.saveRequests, 3) << "the payment and the removal ask for the save in the same update";
}

TEST_F(RewarderTest, TwoRewardsInOneListFlySeparatelyAndEachIsPaidByItsOwnIcon) {
  ManualVisualRewarder& icons = world.WithIcons();
  Rewarder& rewarder = world.Get();
  rewarder.GiveRewards(std::vector<RewardOptions>{RewardsWorld::Flying(RewardsWorld::GemReward(3)),
                                                  RewardsWorld::Flying(RewardsWorld::GemReward(5))});
  ASSERT_EQ(icons.flights.size(), 2u);
  EXPECT_EQ(rewarder.Pending().size(), 2u);
  // The flights land in reverse order: the second pays its 5 while the first stays pending, then
  // the first adds its 3 for a total of 8.
  icons.Land(1);
  EXPECT_EQ(world.Gems(), Amount(5));
  EXPECT_EQ(rewarder.Pending().count(icons.flights[0].options.DelayId), 1u);
  icons.Land(0);
  EXPECT_EQ(world.Gems(), Amount(8));
  EXPECT_TRUE(rewarder.Pending().empty());
}

TEST_F(RewarderTest, WithoutAStartPointOrWithoutIconsARewardIsPaidAtOnceAndNeverStored) {
  Rewarder& rewarder = world.Get();
  rewarder.GiveReward(RewardOptions(RewardsWorld::GemReward(4)));
  EXPECT_EQ(world.Gems(), Amount(4));
  // One request comes from the payment alone; a stored reward would have added one for the record
  // and one for its removal.
  EXPECT_EQ(world.saveRequests, 1);
  // A start point but no icons in the scene: stored, then paid and removed in the same call.
  rewarder.GiveReward(RewardsWorld::Flying(RewardsWorld::GemReward(6)));
  EXPECT_EQ(world.Gems(), Amount(10));
  EXPECT_TRUE(rewarder.Pending().empty());
}

TEST_F(RewarderTest, AForceSavedRewardAsksForASecondSaveInTheSameUpdate) {
  world.Get().GiveReward(RewardOptions(RewardsWorld::GemReward(1, "Shop", true)));
  // The third argument forces a save, which is requested on top of the one the payment makes.
  EXPECT_EQ(world.saveRequests, 2);
}

TEST_F(RewarderTest, TheDefaultOptionsFlyFromThePointerAndThePopUpGetsEveryRewardThatAsksForIt) {
  ManualVisualRewarder& icons = world.WithIcons();
  Rewarder& rewarder = world.Get();
  // This overload takes bare rewards, so each gets the default options. They fly separately, but
  // the pop-up is shown once for the whole list with both rewards in it.
  rewarder.GiveRewards(std::vector<std::shared_ptr<IReward>>{RewardsWorld::GemReward(1), RewardsWorld::GemReward(2)});
  ASSERT_EQ(icons.flights.size(), 2u);
  EXPECT_TRUE(icons.flights[0].options.Particles.Activated);
  ASSERT_EQ(icons.popUps.size(), 1u);
  EXPECT_EQ(icons.popUps[0].rewards, 2u);

  icons.popUps.clear();
  rewarder.GiveRewards(std::vector<RewardOptions>{});
  EXPECT_TRUE(icons.popUps.empty()) << "an empty list shows nothing";
  // A null reward is a caller's error and throws, unlike the empty list above, which is accepted.
  EXPECT_THROW(rewarder.GiveReward(RewardOptions(nullptr)), std::invalid_argument);
}

TEST_F(RewarderTest, RemovingAnUnknownIdIsFalseAndStillAsksForTheSave) {
  Rewarder& rewarder = world.Get();
  EXPECT_FALSE(rewarder.RemoveDelayReward("00000000-0000-4000-8000-000000000000"));
  // The request does not depend on whether anything was removed, so callers cannot read a save
  // request as proof of a removal.
  EXPECT_EQ(world.saveRequests, 1);
}

TEST_F(RewarderTest, PendingRewardsOfAKilledRunArePaidOnceTheGameHasStarted) {
  // The last run's record, as the save file held it.
  const Json file = Json::parse(R"({"DelayRewards": {
      "1b4e28ba-2fa1-4d2b-883f-0016d3cca427": {"$type": "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet",
                                               "currencyType": "Stars", "currencyAmount": 2, "SpendingInfo": "StarDestroyed"},
      "9f1c6e7a-0000-4000-8000-00000000000a": {"$type": "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet",
                                               "currencyType": "FreeKey", "currencyAmount": 1}}})");
  Rewarder& rewarder = world.Get();
  // Restoring a record fills the pending list and pays nothing; payment waits for StartGame.
  ASSERT_TRUE(rewarder.Deserialize(Loaded(file), {}));
  EXPECT_EQ(world.Gems(), Amount(0)) << "nothing is paid before the game has started";

  world.StartGame();
  EXPECT_EQ(world.Gems(), Amount(2));
  EXPECT_EQ(world.wallet->GetAmountOf(FreeKey::Instance()), Amount(1));
  // Payments follow the order of the records. The second has no SpendingInfo, which is read as an
  // empty text and not refused.
  EXPECT_EQ(world.wallet->infos, (std::vector<std::string>{"StarDestroyed", ""}));
  EXPECT_TRUE(rewarder.Pending().empty());
  // A paid record must also leave the saved form, or the next launch would pay it again.
  EXPECT_EQ(Saved(rewarder)["DelayRewards"], Json::object());

  // The gate opens once per start: nothing is paid twice.
  world.StartGame();
  EXPECT_EQ(world.Gems(), Amount(2));
}

TEST_F(RewarderTest, APendingRewardThatCannotBePaidStaysForTheNextStartAndTheOthersArePaid) {
  // Four records, of which the first and last can be paid: 3 + 4 = 7 Stars. The second names a
  // currency that does not exist, and the third names one that the test wallet refuses.
  const Json file = Json::parse(R"({"DelayRewards": {
      "00000000-0000-4000-8000-000000000001": {"$type": "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet",
                                               "currencyType": "Stars", "currencyAmount": 3},
      "00000000-0000-4000-8000-000000000002": {"$type": "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet",
                                               "currencyType": "Bucks", "currencyAmount": 9},
      "00000000-0000-4000-8000-000000000003": {"$type": "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet",
                                               "currencyType": "FreeFreeze", "currencyAmount": 1},
      "00000000-0000-4000-8000-000000000004": {"$type": "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet",
                                               "currencyType": "Stars", "currencyAmount": 4}}})");
  world.wallet->refused = &FreeFreeze::Instance();
  Rewarder& rewarder = world.Get();
  // Reading succeeds despite the unknown currency "Bucks": the name is resolved when the reward is
  // paid, so one bad record does not block the whole save.
  ASSERT_TRUE(rewarder.Deserialize(Loaded(file), {}));
  // Opened after the record is restored, so the two errors counted below come from the payments.
  LogCapture log;
  world.StartGame();

  EXPECT_EQ(world.Gems(), Amount(7)) << "the rewards after a failing one are still paid";
  EXPECT_EQ(log.CountAt(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("00000000-0000-4000-8000-000000000002"));
  // Failed records keep their ids in the pending list, which is what lets a later start try them
  // again.
  ASSERT_EQ(rewarder.Pending().size(), 2u);
  EXPECT_EQ(rewarder.Pending().count("00000000-0000-4000-8000-000000000002"), 1u) << "an unknown currency";
  EXPECT_EQ(rewarder.Pending().count("00000000-0000-4000-8000-000000000003"), 1u) << "a payment that failed";
  EXPECT_GE(world.saveRequests, 1);
}

TEST_F(RewarderTest, ARecordOfAnUnregisteredTypeIsRefusedWhenTheSaveIsRead) {
  const Json file = Json::parse(R"({"DelayRewards": {"x": {"$type": "System.Diagnostics.Process, System", "currencyAmount": 1}}})");
  // Unlike an unknown currency, an unregistered "$type" fails while the JSON is being read, so the
  // exception comes before a Rewarder is given the record.
  EXPECT_THROW(Loaded(file), SaveFormatError);
}

TEST_F(RewarderTest, TryGiveDelayRewardPaysAStoredRecordAndSaysWhetherItWasThere) {
  Rewarder& rewarder = world.Get();
  // Stores the reward without paying it or starting a flight; the returned id is the handle for
  // claiming it later.
  const std::string id = rewarder.SaveDelayReward(*RewardsWorld::GemReward(5));
  // An unknown id is answered with false, not an exception, and pays nothing.
  EXPECT_FALSE(rewarder.TryGiveDelayReward("missing", true));
  EXPECT_TRUE(rewarder.TryGiveDelayReward(id, true));
  EXPECT_EQ(world.Gems(), Amount(5));
  EXPECT_TRUE(rewarder.Pending().empty());
}

TEST_F(RewarderTest, ARewardNoConverterTakesIsLoggedAndRefused) {
  // Implements the reward interface and nothing more, so no converter recognises its type.
  struct Chest : IReward {
    void Give() override {}
  } chest;
  // A cast to a reference throws std::bad_cast if another implementation is bound, so the test
  // fails here and does not go on with the wrong factory.
  RewardDataFactory& factory = dynamic_cast<RewardDataFactory&>(*world.injector.Get<IRewardDataFactory>());
  LogCapture log;
  EXPECT_THROW(factory.CreateData(chest), RewardConversionError);
  EXPECT_TRUE(log.Contains("Can't find converter for"));
  // The refusal is logged exactly once, at Info level; the exception is what tells the caller that
  // it failed.
  EXPECT_EQ(log.CountAt(LogLevel::Info), 1);
}

}  // namespace
}  // namespace mg::test
