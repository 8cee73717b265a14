// In-play achievement rewards: which events earn a window and when the rules refuse one, the
// window opening only at the end of an enemy move that let nothing through, and what the
// window pays, once.
#include <gtest/gtest.h>

#include "board/blocks/BlockView.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/AdSignals.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IGameModifiers.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "core/contracts/InterstitialAchievementsConfig.h"
#include "modes/session/IGameModeInfo.h"
#include "core/format/TextExtensions.h"
#include "platform/scene/Transform.h"
#include "platform/ui/widgets/Text.h"
#include "tests/ui/rewards/RewardWindowsFixture.h"
#include "ui/rewards/InterstitialAchievementProvider.h"
#include "ui/rewards/InterstitialAchievementRewardWindow.h"

namespace mg::test {
namespace {

using Type = InterstitialAchievementType;

// Stands in for the boss fight with two live parts: tests flip `active` to simulate a fight in
// progress and dispatch `defeated` to simulate a win. The other calls do nothing or return empty
// values, so no boss state changes unless a test changes it.
class QuietBossFight final : public IBossFightProvider {
 public:
  int BossFightWave() const override { return 0; }
  void SetBossFightWave(int) override {}
  int RewindActions() const override { return 0; }
  void SetRewindActions(int) override {}
  bool Active() const override { return active; }
  Handle<BlockBaseView> BossView() const override { return {}; }
  void Activate(Handle<BlockBaseView>, bool, int) override {}
  void ForceDeactivate() override {}
  void Load(const BossFightSave*) override {}
  BossFightSave GetSave(bool) const override { return {}; }
  Signal<>& OnDefeated() override { return defeated; }
  bool active = false;
  Signal<> defeated;
};

// Serves as mode info, modifiers provider and modifiers at once. Both bindings hold this one
// object, so a test that changes `score` or `boost` changes what the provider reads at its next
// event.
class RunAtScore final : public IGameModeInfo, public IGameModifiersProvider, public IGameModifiers {
 public:
  GameMode Mode() const override { return GameMode::Endless; }
  int Score() const override { return score; }
  // Returns the score, so the first-wave rule gives the same answer whichever of the two figures
  // is read.
  int Wave() const override { return score; }
  int BestScore() const override { return 0; }
  int EnemiesCome() const override { return 0; }
  int CurrentAttempt() const override { return 1; }
  int RewindsMadeAd() const override { return 0; }
  int SpawnLevelMax() const override { return 1; }
  int GoalProgress() const override { return 0; }
  int GoalTarget() const override { return 0; }
  DailyChallengeGoalType GoalType() const override { return DailyChallengeGoalType::Merge; }
  const DailyChallengeModeData* Challenge() const override { return nullptr; }
  // The object is its own set of modifiers, so `boost` takes effect without anything being bound
  // again.
  const IGameModifiers& Modifiers() const override { return *this; }
  bool IsDefendersFree() const override { return false; }
  int DefenderDamageMultiplier() const override { return 1; }
  bool HasDefenderMergeBoost() const override { return boost; }
  bool DefenderHasDoublePrice() const override { return false; }
  int BlocksHPMultiplier() const override { return 1; }
  int BossHPMultiplier() const override { return 1; }
  int score = 10;
  bool boost = false;
};

// Runs the real provider against stub services. A case raises a signal with Destroy, Merge or
// Raise, then reads the outcome with Earned, which also empties the waiting slot for the next
// event.
class Achievements : public RewardWindowsTest {
 protected:
  Achievements() {
    // No cooldowns unless a case sets one: each rule is seen on its own.
    config->General = {0, 5, 3, 0, 8};
    // The leading 5 is a step, so gem blocks 5 and 10 each earn a window. The 4 for enemies is a
    // step too, while the 200 for bosses and the 4 for merges are minimums.
    config->Gems = {5, true, 0};
    config->Enemies = {4, true, 0};
    config->Bosses = {200, true, 0};
    config->Merge = {4, true, 0};
    Injector& in = rewards.injector;
    in.Bind<InterstitialAchievementsConfig>().ToValue(config);
    in.Bind<IBossFightProvider>().ToValue(boss);
    in.Bind<IGameModeInfo>().ToValue(run);
    in.Bind<IGameModifiersProvider>().ToValue(run);
    for (auto bind : {&Achievements::Single<BlockDestroyed>, &Achievements::Single<DefenderMergeWith>,
                      &Achievements::Single<LevelFailed>, &Achievements::Single<EnemyMoveEnd>,
                      &Achievements::Single<RewardedAdWatched>, &Achievements::Single<InterstitialAdWatched>})
      (this->*bind)();
    in.Bind<InterstitialAchievementProvider>().ToSingle();
    // The pointer doesn't own the provider; the injector does. All the signals and stubs above are
    // bound before this call builds it.
    provider = in.Get<InterstitialAchievementProvider>().get();
    Step(1);
    provider->Prepare();
    Step(1);  // past the trigger clocks set at start
  }
  template <typename S>
  void Single() {
    rewards.injector.Bind<S>().ToSingle();
  }
  // S is named by the caller and the payload types are deduced. Listeners run inside Dispatch,
  // which is why tests can read the provider's state straight after a Raise without a Step.
  template <typename S, typename... A>
  void Raise(A&&... payload) {
    rewards.injector.Get<S>()->Dispatch(std::forward<A>(payload)...);
  }

  /// A block of that kind leaves the field.
  void Destroy(BlockType type, std::int64_t startHp, int gems = 0, bool wasted = false) {
    GameObject& object = host->Scenes().CreateGameObject("Block");
    BlockView& block = object.AddComponent<BlockView>();
    block.Type = type;
    block.SetStartHP(startHp);
    block.SetCurrency(gems);
    block.SetIsWasted(wasted);
    // The payload is a handle to the live block, so its kind, hit points, gems and wasted flag
    // have to be set before this line.
    Raise<BlockDestroyed>(Handle<BlockBaseView>(&block));
  }
  /// Two defenders of `level` merge.
  void Merge(int level) {
    GameObject& slotObject = host->Scenes().CreateGameObject("Slot");
    auto& slot = slotObject.AddComponent<DefenderPlaceholder>();
    auto& defender = host->Scenes().CreateGameObject("Defender").AddComponent<DefenderView>();
    // `level` is the level before the merge. Merge(3) therefore stands for a result of 4, which
    // just meets the configured minimum.
    defender.InitModel(DefenderModel(DefenderModel::DefenderType::Simple, level, false), false);
    slot.SetDefender(&defender);
    DefenderMergeModel merge;
    merge.toPlaceholder = Handle<DefenderPlaceholder>(&slot);
    Raise<DefenderMergeWith>(merge);
  }
  /// The waiting window's kind, or none; forgets it so the next event is seen alone.
  std::optional<Type> Earned() {
    std::optional<Type> type;
    // The kind is copied out first because the dispatch that follows drops the waiting window.
    if (provider->WaitingWindow()) type = provider->WaitingWindow()->Type;
    Raise<EnemyMoveEnd>(EnemyMoveEndModel(true, true));  // blocks came through: dropped
    Step(0.5);  // the per-kind cooldowns are strict: the next event comes later
    return type;
  }

  std::shared_ptr<InterstitialAchievementsConfig> config = std::make_shared<InterstitialAchievementsConfig>();
  std::shared_ptr<QuietBossFight> boss = std::make_shared<QuietBossFight>();
  std::shared_ptr<RunAtScore> run = std::make_shared<RunAtScore>();
  InterstitialAchievementProvider* provider = nullptr;
};

TEST_F(Achievements, EachKindEarnsAWindowOnItsStepOrThreshold) {
  // Gems every fifth gem block: the 4th earns nothing, the 5th and 10th do; a wasted one
  // does not count.
  for (int i = 1; i <= 4; ++i) Destroy(BlockType::Attacker, 10, 1);
  EXPECT_EQ(Earned(), std::nullopt);
  // Four gem blocks came before this one. If a wasted block counted, it would be the fifth and
  // Earned would return Gems.
  Destroy(BlockType::Attacker, 10, 1, true);
  EXPECT_EQ(Earned(), std::nullopt);
  Destroy(BlockType::Attacker, 10, 1);
  EXPECT_EQ(Earned(), Type::Gems);
  EXPECT_EQ(provider->GemsCollected(), 5);
  for (int i = 1; i <= 4; ++i) Destroy(BlockType::Attacker, 10, 1);
  EXPECT_EQ(Earned(), std::nullopt);
  Destroy(BlockType::Attacker, 10, 1);
  EXPECT_EQ(Earned(), Type::Gems);

  // Blocks every fourth (the wasted gem block counted as one); a boss at the minimum hit points
  // earns its own, a mega boss never.
  EXPECT_EQ(provider->BlocksDestroyed(), 1);
  // The ten gem blocks that counted as gems left this counter alone, so it stands at 1. Two more
  // blocks bring it to 3, which earns nothing, and the next one is the fourth.
  for (int i = 1; i <= 2; ++i) Destroy(BlockType::Attacker, 10);
  EXPECT_EQ(Earned(), std::nullopt);
  Destroy(BlockType::Attacker, 10);
  EXPECT_EQ(Earned(), Type::Enemy);
  // One hit point below the minimum of 200, so this case and the next pin the limit as inclusive.
  Destroy(BlockType::Boss, 199);
  EXPECT_EQ(Earned(), std::nullopt);
  Destroy(BlockType::Boss, 200);
  EXPECT_EQ(Earned(), Type::Boss);
  // These hit points are far above the boss minimum, so the refusal comes from the kind of block.
  Destroy(BlockType::MegaBoss, 100000);
  EXPECT_EQ(Earned(), std::nullopt);

  // Two level-3 defenders make a 4 (the minimum); a second such merge in the run earns none,
  // a higher one does; a restarted run counts again.
  Merge(2);
  EXPECT_EQ(Earned(), std::nullopt);
  Merge(3);
  EXPECT_EQ(Earned(), Type::Merge);
  EXPECT_EQ(provider->WaitingWindow(), std::nullopt);
  Merge(3);
  EXPECT_EQ(Earned(), std::nullopt);
  // Makes a level 5, above the 4 that has already earned its window in this run.
  Merge(4);
  EXPECT_EQ(Earned(), Type::Merge);
  // Clears the provider's run state. The gem count goes back to 0, and level 4 earns again
  // although both 4 and 5 had earned before.
  Raise<LevelFailed>();
  EXPECT_EQ(provider->GemsCollected(), 0);
  Merge(3);
  EXPECT_EQ(Earned(), Type::Merge);
  // Gives a window time to open if one were still waiting, so the zero below means something.
  Step(1);
  EXPECT_EQ(OpenCount<InterstitialAchievementRewardWindow>(), 0) << "moves that let blocks through dropped each";
}

TEST_F(Achievements, TheMergeBoostCountsOneLevelMore) {
  run->boost = true;
  // 2 + 1 for the merge + 1 for the boost = 4, which meets the minimum. Without the boost the same
  // merge makes a 3 and earns nothing, as the test above shows.
  Merge(2);
  EXPECT_EQ(Earned(), Type::Merge);
}

TEST_F(Achievements, TheRulesRefuseAWindowAtTheseMoments) {
  const InterstitialAchievementOptions gems(Type::Gems, "Gems collected!", "5", 5);
  EXPECT_TRUE(provider->CreateRewardWindowWithOptions(gems));
  // Drops the window just accepted, so the next check starts with none waiting. It also moves the
  // clock by half a second, which counts towards the cooldowns below.
  Earned();

  boss->active = true;
  EXPECT_FALSE(provider->CreateRewardWindowWithOptions(gems)) << "during a boss fight";
  boss->active = false;

  // 7 is refused, and the acceptances after `score` is set to 8 show that wave 8 itself is
  // allowed.
  run->score = 7;
  EXPECT_FALSE(provider->CreateRewardWindowWithOptions(gems)) << "below the first wave";
  run->score = 8;

  // The provider shares this config object, so the new value applies at once. The last accepted
  // window is only half a second old here, well inside 60 s, and the 61 s step takes it past the
  // limit.
  config->General.GameplayRewardCooldown = 60;
  EXPECT_FALSE(provider->CreateRewardWindowWithOptions(gems)) << "within the gameplay cooldown of the last";
  Step(61);
  EXPECT_TRUE(provider->CreateRewardWindowWithOptions(gems));
  Earned();

  // A won boss fight: no window within 5 s of it, even once the gameplay cooldown is over.
  Step(120);
  // The 120 s step has already used up the 60 s gameplay cooldown, so a refusal from here on can
  // come from the won fight alone.
  boss->defeated.Dispatch();
  Step(4);
  EXPECT_FALSE(provider->CreateRewardWindowWithOptions(gems));
  // 4 + 1.5 = 5.5 s after the defeat, just past the 5 s limit.
  Step(1.5);
  EXPECT_TRUE(provider->CreateRewardWindowWithOptions(gems));
  Earned();
  // Switched off again so that the ad cooldown is the one rule at work in the loop below.
  config->General.GameplayRewardCooldown = 0;

  // Any ad's end, watched or not, starts the ad cooldown.
  config->General.AdsCooldown = 30;
  for (AdWatchResult result : {AdWatchResult::Closed, AdWatchResult::Watched, AdWatchResult::NotAvailable}) {
    SCOPED_TRACE(ToString(result));
    Step(31);
    Raise<RewardedAdWatched>(result, std::string("Revive"));
    EXPECT_FALSE(provider->CreateRewardWindowWithOptions(gems));
    // Lets the rewarded ad's 30 s run out. The refusal 29 s after the interstitial is then due to
    // the interstitial, and 29 + 2 = 31 s is enough to be accepted.
    Step(31);
    Raise<InterstitialAdWatched>(result, std::string("WaveNum"));
    Step(29);
    EXPECT_FALSE(provider->CreateRewardWindowWithOptions(gems));
    Step(2);
    EXPECT_TRUE(provider->CreateRewardWindowWithOptions(gems));
    Earned();
  }
}

TEST_F(Achievements, AWaitingWindowOpensAtTheEndOfAQuietEnemyMoveAndPaysOnce) {
  for (int i = 1; i <= 5; ++i) Destroy(BlockType::Attacker, 10, 1);
  ASSERT_TRUE(provider->WaitingWindow());
  // The second argument is false, meaning no block came through; Earned passes true there to have
  // the window dropped.
  Raise<EnemyMoveEnd>(EnemyMoveEndModel(true, false));
  Step();
  ASSERT_EQ(OpenCount<InterstitialAchievementRewardWindow>(), 1);
  EXPECT_FALSE(provider->WaitingWindow());
  auto* window = dynamic_cast<InterstitialAchievementRewardWindow*>(builder->CurrentWindows().back().Get());
  EXPECT_EQ(window->Title(), "Gems collected!");
  EXPECT_EQ(window->Description(), std::optional<std::string>("x5"));
  EXPECT_EQ(window->Reward(), 5);
  EXPECT_EQ(window->Multiplier(), "X3");
  EXPECT_TRUE(window->gemObj.Get()->ActiveSelf());
  EXPECT_FALSE(window->blockObj.Get()->ActiveSelf());
  EXPECT_FALSE(ads->banner) << "the banner hides while the window is open";
  // The reward is already registered with the rewarder while the window is open, before any icon
  // flies.
  EXPECT_EQ(Pending(), 1u);

  window->CloseWindow();
  // The second close must add neither another ad request nor another payment; the single request
  // and the single paid entry below check both.
  window->CloseWindow();
  ASSERT_EQ(ads->requests.size(), 1u);
  EXPECT_EQ(ads->requests[0].placement, "GameplayRewardCloseWindow");
  Step();
  EXPECT_TRUE(flights->flights.empty()) << "the reward flies after the interstitial";
  // Even an ad that could not be shown releases the reward, so the player isn't left unpaid when
  // no interstitial is available.
  ads->End(AdWatchResult::NotAvailable);
  Step();
  flights->LandAll();
  Step(1);
  EXPECT_EQ(Paid(), std::vector<std::string>{"Gems collected!"});
  EXPECT_EQ(Gems(), Amount(5));
  EXPECT_EQ(OpenCount<InterstitialAchievementRewardWindow>(), 0);
}

TEST_F(Achievements, TheMultiplyAdPaysItsExtraOnlyWhenWatchedAndClosesEitherWay) {
  struct Case {
    AdWatchResult result;
    std::vector<std::string> paid;
    int gems;
  };
  // The base reward is 5 and the multiplier 3. A watched ad pays 15 in total: an extra 10 under
  // the "WithAd" name, paid first, and then the base 5.
  const Case cases[] = {
      {AdWatchResult::Watched, {"Blocks destroyed!WithAd", "Blocks destroyed!"}, 15},
      {AdWatchResult::Closed, {"Blocks destroyed!"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.result));
    // Both cases share one wallet, so the payment log is emptied and the gems are compared with
    // the balance before the case.
    rewards.wallet->infos.clear();
    const Amount before = Gems();
    // Opened directly, so the provider's rules play no part. For this kind the last argument,
    // 1234, is the figure shown on the block as hit points and not the reward, which stays 5.
    auto* window = Open<InterstitialAchievementRewardWindow>(std::make_shared<InterstitialAchievementOptions>(
        Type::Enemy, "Blocks destroyed!", std::optional<std::string>("40"), 1234));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->blockObj.Get()->ActiveSelf());
    auto* hp = window->blockObj.Get()->transform().Find("Hp")->gameObject().GetComponent<Text>();
    EXPECT_EQ(hp->GetText(), ToShortString(std::int64_t{1234}));
    // Passes the ad's result straight to the window; no ad is requested from the advertiser, so
    // the request list stays empty.
    window->MultiplyRewardForAd(c.result);
    flights->LandAll();
    Step(1);
    EXPECT_TRUE(ads->requests.empty()) << "no interstitial on the ad path";
    EXPECT_EQ(Paid(), c.paid);
    EXPECT_EQ(Gems() - before, Amount(c.gems));
    EXPECT_EQ(OpenCount<InterstitialAchievementRewardWindow>(), 0);
    // LandAll leaves landed flights in the list, so without this the second case would land the
    // first one's flights again.
    flights->flights.clear();
  }
}

}  // namespace
}  // namespace mg::test
