// Rewards on the whole application, headless on the stepped clock: gems that fly to the
// counter and are paid as they land, a pending reward that survives a kill, the remote
// reward window, and the wallet's developer actions.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/IWallet.h"
#include "core/installers/HotKeyActionsHolder.h"
#include "platform/reflect/JsonReflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/CommandBinder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "services/economy/CurrencyIndicator.h"
#include "services/economy/IRemoteRewardProvider.h"
#include "services/economy/RemoteRewardsWindow.h"
#include "services/economy/TryGiveRemoteRewardsCommand.h"
#include "services/economy/WalletDebugActions.h"
#include "services/rewards/FlyingRewardItem.h"
#include "services/rewards/HiddenRewardGoal.h"
#include "services/rewards/Rewarder.h"
#include "services/rewards/compensation/SaveConversionCompensationWindow.h"
#include "services/rewards/compensation/SaveConversionCompensator.h"
#include "services/saves/LocalSaveWorker.h"
#include "services/saves/SaveWriteQueue.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace mg::test {
namespace {

// Bounds RunUntilWritten, so a save that is never written ends the wait with false instead of
// hanging the test.
constexpr int kFrameLimit = 20000;

// The accessors look their service up in the current application on each call. StopGame destroys
// that application, so a reference taken from them must not be kept across a restart.
class RewardsScenario : public Scenario {
 protected:
  IWallet& Wallet() { return *app->Context()->Get<IWallet>(); }
  Rewarder& TheRewarder() { return *app->Context()->Get<Rewarder>(); }
  SaveWriteQueue& Queue() { return *app->Context()->Get<SaveWriteQueue>(); }
  Amount Gems() { return Wallet().GetAmountOf(Stars::Instance()); }
  // The target is a total for the current run, not a number of further writes: after
  // RunUntilWritten(1), passing 2 waits for one more. A restart brings a new queue, so counting
  // begins again and the tests ask for 1 once more. If the total is already reached, no frame
  // runs.
  bool RunUntilWritten(std::uint64_t count) {
    for (int i = 0; i < kFrameLimit && Queue().WrittenCount() < count; ++i) Frame();
    return Queue().WrittenCount() >= count;
  }
  template <typename T>
  std::vector<T*> Find() {
    return host->Scenes().FindObjectsOfType<T>();
  }
  CurrencyIndicator& GemCounter() {
    for (CurrencyIndicator* indicator : Find<CurrencyIndicator>())
      if (indicator->currencyName == "Stars") return *indicator;
    // gtest's ASSERT macros need a function returning void, so this one, which returns a
    // reference, fails the test by throwing.
    throw std::logic_error("the scene has no gem counter");
  }
  /// Gems flying from a point low on the screen, as a gem block pays them.
  void GiveFlyingGems(int amount) {
    // The reward is handed over as pending and the wallet is credited later, so callers must run
    // frames before they expect a new balance.
    RewardOptions options(std::make_shared<CurrencyReward>(Money(Stars::Instance(), Amount(amount)), "StarDestroyed"));
    options.Particles = OptionalPosition::MouseScreenPosition({270, 800});
    app->Context()->Get<IRewarder>()->GiveReward(std::move(options));
  }
  // Counts from the last log.Clear(), so a test that clears between runs checks just the later
  // run.
  int Errors() const { return log.CountAt(LogLevel::Error) + log.CountAt(LogLevel::Exception); }
};

TEST_F(RewardsScenario, TheCounterCountsUpAsTheFlyingGemsLand) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  Frame();
  // The starting balance is read, not assumed, so the expectations below hold whatever amount a
  // new player is given.
  const Amount before = Gems();
  CurrencyIndicator& counter = GemCounter();
  EXPECT_EQ(counter.CounterText(), CurrencyIndicator::Format(before.Value())) << "the balance shows at once";

  GiveFlyingGems(30);
  EXPECT_FALSE(Find<FlyingRewardItem>().empty()) << "the gems fly";
  EXPECT_EQ(TheRewarder().Pending().size(), 1u);
  std::vector<std::string> shown;
  // -1 means the balance has not moved yet. The later check for more than 10 therefore catches
  // both a payment made too early and one never made.
  int landedAt = -1;
  // 240 frames of 1/60 s are four seconds of game time, enough for the flight and for the counter
  // to finish.
  for (int frame = 0; frame < 240; ++frame) {
    Frame();
    if (landedAt < 0 && Gems() != before) landedAt = frame;
    // Stores a text only when it differs from the last one stored, so readings of 100, 100, 104,
    // 130 would leave three entries. That is the least the test accepts: the old balance, one
    // number between and the new balance.
    if (shown.empty() || shown.back() != counter.CounterText()) shown.push_back(counter.CounterText());
  }
  ASSERT_GT(landedAt, 10) << "paid when the first icon lands, not when the flight starts";
  EXPECT_EQ(Gems(), before + Amount(30));
  EXPECT_TRUE(TheRewarder().Pending().empty());
  EXPECT_TRUE(Find<FlyingRewardItem>().empty()) << "every icon is gone once landed";
  ASSERT_GE(shown.size(), 3u) << "the counter passes through numbers between the two balances";
  EXPECT_EQ(shown.front(), CurrencyIndicator::Format(before.Value()));
  EXPECT_EQ(shown.back(), CurrencyIndicator::Format((before + Amount(30)).Value()));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(RewardsScenario, APendingRewardSurvivesAKillAndIsPaidOnceAfterTheNextStart) {
  // Both files lie in the data folder, which StopGame leaves in place; the fixture removes it when
  // the test is destroyed.
  const auto saveFile = dataDir / LocalSaveWorker::FileName;
  const auto killedFile = dataDir / "killed-copy";
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  // Lets the first save of the run finish before the gift, so that the second write is the one
  // expected to hold the pending record.
  ASSERT_TRUE(RunUntilWritten(1));
  const Amount before = Gems();

  GiveFlyingGems(7);
  // The pending record reaches the file while the gems are still in the air.
  ASSERT_TRUE(RunUntilWritten(2));
  // If the gems had landed by now, the save could already hold the paid balance and the restart
  // would prove nothing.
  ASSERT_EQ(Gems(), before) << "still flying when the save was written";
  ASSERT_EQ(TheRewarder().Pending().size(), 1u);
  // The copy has to be made before StopGame, because an orderly quit writes saves still in the
  // queue and could replace the state a kill would leave.
  std::filesystem::copy_file(saveFile, killedFile);
  StopGame();
  // The process died there: the file is what that save left.
  std::filesystem::copy_file(killedFile, saveFile, std::filesystem::copy_options::overwrite_existing);

  // Without this, the log checks below would also match messages from the first run.
  log.Clear();
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_EQ(Gems(), before + Amount(7)) << "paid right after the game started, without icons";
  EXPECT_TRUE(TheRewarder().Pending().empty());
  EXPECT_TRUE(Find<FlyingRewardItem>().empty());
  EXPECT_TRUE(log.Contains("Paid 1 pending reward(s) from the last run"));
  // The payment must be in the file before this run ends, since the next start reads its balance
  // and pending list from there.
  ASSERT_TRUE(RunUntilWritten(1));
  StopGame();

  // Paid once: the next start finds nothing pending and the same balance.
  log.Clear();
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  EXPECT_EQ(Gems(), before + Amount(7));
  // The shorter text matches the payment message whatever number of rewards it reports.
  EXPECT_FALSE(log.Contains("pending reward"));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(RewardsScenario, TwoGiftsFlyingToTheCounterAtOnceAreEachPaidOnce) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  const Amount before = Gems();
  GiveFlyingGems(3);
  // A gap of five frames starts the second flight while the first is still in the air, as the two
  // pending entries confirm.
  for (int i = 0; i < 5; ++i) Frame();
  GiveFlyingGems(4);
  EXPECT_EQ(TheRewarder().Pending().size(), 2u);
  for (int i = 0; i < 240; ++i) Frame();
  // 3 + 4 = 7: a gift lost would leave 3 or 4, and one paid twice would give 10 or 11.
  EXPECT_EQ(Gems(), before + Amount(7));
  EXPECT_TRUE(TheRewarder().Pending().empty());
  EXPECT_EQ(GemCounter().CounterText(), CurrencyIndicator::Format((before + Amount(7)).Value()));
}

// Answers with tasks that are already complete, so the fetch needs no network and no waiting. It
// returns the same two gifts on each fetch; the test checks that they are accepted exactly once.
class GiftsProvider : public IRemoteRewardProvider {
 public:
  Task<std::optional<RemoteRewards>> FetchPendingRewardsAsync() override {
    RemoteRewards rewards;
    rewards.Message = "Sorry for the outage: here is a gift.";
    rewards.Currencies = {std::make_shared<CurrencyReward>(Money(Stars::Instance(), Amount(20)), "RemoteReward"),
                          std::make_shared<CurrencyReward>(Money(FreeKey::Instance(), Amount(2)), "RemoteReward")};
    ++fetched;
    return Task<std::optional<RemoteRewards>>::FromResult(std::optional<RemoteRewards>(std::move(rewards)));
  }
  Task<void> AcceptRemoteRewards() override {
    ++accepted;
    return Task<void>::CompletedTask();
  }
  int fetched = 0;
  int accepted = 0;
};

class AskForRemoteRewards : public Signal<> {};
// The binder is given the command's type, not an object, so the test has no instance to ask and
// the count is kept outside the class. It outlives a test, which is why the test sets it to zero
// first.
int sequenceFinished = 0;
class MarkSequenceFinished final : public Command {
 public:
  void Execute() override { ++sequenceFinished; }
};

TEST_F(RewardsScenario, TheRemoteRewardWindowShowsItsGiftsAndItsButtonPaysThem) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  Injector& context = *app->Context();
  auto gifts = std::make_shared<GiftsProvider>();
  // The application's own provider is removed first, and this happens before the signal is
  // dispatched, so the command finds the test's gifts.
  context.Unbind<IRemoteRewardProvider>();
  context.Bind<IRemoteRewardProvider>().ToValue(gifts);
  CommandBinder binder(context);
  // In sequence, the marker runs only after the reward command has finished, which makes
  // sequenceFinished show whether the command is still waiting for its window.
  binder.Bind<AskForRemoteRewards>().To<TryGiveRemoteRewardsCommand>().To<MarkSequenceFinished>().InSequence();
  sequenceFinished = 0;
  const Amount gems = Gems();
  const Amount keys = Wallet().GetAmountOf(FreeKey::Instance());

  context.Get<AskForRemoteRewards>()->Dispatch();
  for (int i = 0; i < 60 && Find<RemoteRewardsWindow>().empty(); ++i) Frame();
  ASSERT_EQ(Find<RemoteRewardsWindow>().size(), 1u);
  RemoteRewardsWindow& window = *Find<RemoteRewardsWindow>().front();
  // Half a second more lets the window fill its list before the entries are read.
  for (int i = 0; i < 30; ++i) Frame();
  ASSERT_EQ(window.Entries().size(), 2u);
  // Entries keep the order of the provider's list: 20 gems first, then the keys.
  EXPECT_EQ(window.Entries()[0]->GetAmount(), Amount(20));
  EXPECT_EQ(window.Entries()[1]->Icon(), "UI/Icons/Key");
  ASSERT_NE(window.message.Get(), nullptr);
  EXPECT_EQ(window.message->GetText(), "Sorry for the outage: here is a gift.");
  ASSERT_NE(window.list.Get(), nullptr);
  ASSERT_EQ(window.list->transform().ChildCount(), 2);
  Transform* firstAmount = window.list->transform().GetChild(0).Find("Amount");
  ASSERT_NE(firstAmount, nullptr);
  EXPECT_EQ(firstAmount->gameObject().GetComponent<Text>()->GetText(), "20");
  EXPECT_EQ(sequenceFinished, 0) << "the sequence waits for the window";
  EXPECT_EQ(Gems(), gems) << "nothing is paid before the button";

  Transform* collect = window.transform().Find("Panel/Collect");
  ASSERT_NE(collect, nullptr);
  // Inactive objects are included because the tray is still hidden at this point.
  const auto hiddenGoals = host->Scenes().FindObjectsOfType<HiddenRewardGoal>(/*includeInactive=*/true);
  ASSERT_EQ(hiddenGoals.size(), 1u);
  GameObject* tray = hiddenGoals.front()->parentObject.Get();
  ASSERT_NE(tray, nullptr);
  EXPECT_FALSE(tray->ActiveSelf()) << "the tray for rewards without a counter hides until something flies to it";
  ASSERT_TRUE(collect->gameObject().GetComponent<Button>()->Click());
  Frame();
  EXPECT_TRUE(tray->ActiveSelf()) << "the keys have no counter: the tray slides in for them";
  // Goes on while either balance is unchanged, since gems and keys fly to different goals and need
  // not land in the same frame. The limit of 400 frames is a little under seven seconds.
  for (int i = 0; i < 400 && (Gems() == gems || Wallet().GetAmountOf(FreeKey::Instance()) == keys); ++i) Frame();
  EXPECT_EQ(Gems(), gems + Amount(20));
  EXPECT_EQ(Wallet().GetAmountOf(FreeKey::Instance()), keys + Amount(2)) << "flown to the tray that slides in";
  EXPECT_EQ(sequenceFinished, 1);
  EXPECT_EQ(gifts->accepted, 1);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(Find<RemoteRewardsWindow>().empty());
  // The tray stays for a while after the last landing, so it gets four more seconds before it must
  // be hidden again.
  for (int i = 0; i < 240; ++i) Frame();
  EXPECT_FALSE(tray->ActiveSelf()) << "and slides out again a while after the last key landed";
  EXPECT_EQ(Errors(), 0);
}

// NDEBUG decides at compile time which half is built, so one build checks either that the actions
// work or that the list is empty.
TEST_F(RewardsScenario, TheWalletsDeveloperActionsExistInDebugBuildsOnly) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  const DebugActions& actions = app->Context()->Get<HotKeyActionsHolder>()->Actions();
#ifndef NDEBUG
  std::shared_ptr<AddCoinsRewardAction> addCoins;
  int reload = 0;
  for (const auto& action : actions) {
    if (auto found = std::dynamic_pointer_cast<AddCoinsRewardAction>(action)) addCoins = found;
    if (std::dynamic_pointer_cast<ReloadGameAction>(action)) ++reload;
  }
  ASSERT_NE(addCoins, nullptr);
  EXPECT_EQ(reload, 1);
  const Amount before = Gems();
  addCoins->Action();
  // Stops at the first change of balance, so the check below also requires the whole amount to
  // arrive in one payment.
  for (int i = 0; i < 240 && Gems() == before; ++i) Frame();
  EXPECT_EQ(Gems(), before + Amount(AddCoinsRewardAction::kGems));
#else
  EXPECT_TRUE(actions.empty()) << "a release build carries no cheat";
#endif
}

TEST_F(RewardsScenario, ACompensationFromAConvertedSaveIsShownOnceAndItsGemsArePaid) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  Injector& context = *app->Context();
  context.Bind<SaveConversionCompensator>().ToSingle();
  SaveConversionCompensator& compensator = *context.Get<SaveConversionCompensator>();
  // The member as the old save's converter writes it.
  SaveConversionCompensationData record;
  // Reading the record from JSON text also checks that the field names match those in the save.
  ASSERT_TRUE(ReadJson(Json::parse(R"({"gems": 50, "message": "saveCompensationTowns"})"), record).Ok());
  ASSERT_TRUE(compensator.Deserialize(record, {}));
  // The message is already gone from what would be saved, so a later start has nothing to offer
  // even if the player never collects.
  EXPECT_TRUE(compensator.Serialize().Message.empty()) << "offered in this launch only";
  const Amount before = Gems();

  // The task stays open while the window waits for Collect, so the test keeps it and runs frames
  // itself.
  Task<void> shown = compensator.TryGiveCompensation();
  for (int i = 0; i < 30; ++i) Frame();
  const auto windows = Find<SaveConversionCompensationWindow>();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows.front()->amount->GetText(), "50");
  // rfind with position 0 tests for a prefix. The record holds a text key, while the window must
  // show the text found for it.
  EXPECT_EQ(windows.front()->message->GetText().rfind("We moved your progress", 0), 0u);
  EXPECT_FALSE(shown.IsCompleted());
  windows.front()->Collect();
  for (int i = 0; i < 240 && Gems() == before; ++i) Frame();
  EXPECT_EQ(Gems(), before + Amount(50));
  EXPECT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(compensator.TryGiveCompensation().IsCompleted()) << "nothing is offered twice";
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace mg::test
