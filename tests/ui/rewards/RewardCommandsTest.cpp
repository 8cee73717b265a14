// The commands that open the reward windows: the boss window one update after the boss
// fell (or not at all), the rate-us prompt once per installation, the goal window with its
// step, and the head start only when it is earned.
#include <gtest/gtest.h>

#include "board/signals/GameSignals.h"
#include "board/waves/AttackersSpawnerConfig.h"
#include "core/contracts/IDailyChallengeModeInfo.h"
#include "core/contracts/IGameModeSelector.h"
#include "core/contracts/TutorialConfig.h"
#include "modes/headstart/IHeadStartAvailabilityProvider.h"
#include "platform/signals/CommandBinder.h"
#include "platform/storage/MemoryFileStorage.h"
#include "platform/storage/PreferencesStore.h"
#include "tests/ui/rewards/RewardWindowsFixture.h"
#include "ui/menus/RateUsWindow.h"
#include "ui/rewards/BossDefeatedWindow.h"
#include "ui/rewards/GiveHeadstartIfAvailable.h"
#include "ui/rewards/GoalCompletedWindow.h"
#include "ui/rewards/HeadstartWindow.h"
#include "ui/rewards/OpenBossDefeatedWindowCommand.h"
#include "ui/rewards/OpenGoalCompletedWindowCommand.h"

namespace mg::test {
namespace {

// Reports whichever mode the test sets and ignores requests to start, restart or finish one.
class FixedSelector final : public IGameModeSelector {
 public:
  void StartEndlessMode() override {}
  void StartDailyChallengeMode(std::shared_ptr<const DailyChallengeModeData>) override {}
  void RestartCurrentMode() override {}
  void Finish() override {}
  void HeadStart(const HeadStartData&) override {}
  GameMode Mode() const override { return mode; }
  GameMode mode = GameMode::Endless;
};

// Progress, target and the completed flag are separate fields, so a test can combine a completed
// goal with a progress of 0.
class FixedDaily final : public IDailyChallengeModeInfo {
 public:
  int Score() const override { return 1; }
  int Wave() const override { return 1; }
  int BestScore() const override { return 0; }
  int GoalProgress() const override { return progress; }
  int GoalTarget() const override { return target; }
  DailyChallengeGoalType GoalType() const override { return DailyChallengeGoalType::Blocks; }
  const DailyChallengeModeData* Challenge() const override { return nullptr; }
  bool GoalCompleted() const override { return completed; }
  Signal<>& OnRestart() override { return restart; }
  Signal<>& OnStart() override { return start; }
  Signal<std::int64_t>& OnProgressChanged() override { return progressChanged; }
  int progress = 0;
  int target = 10;
  bool completed = false;
  Signal<> start;
  Signal<> restart;
  Signal<std::int64_t> progressChanged;
};

// Answers from `offered` and ignores the run it is given, so the test decides directly whether a
// head start was earned.
class FixedOffer final : public IHeadStartAvailabilityProvider {
 public:
  bool ShouldGiveHeadstart(const IEndlessModeInfo&) override { return offered; }
  bool offered = true;
};

// Binds the real commands to their signals over stubbed game state. Cases dispatch a signal, step
// a frame and count the windows that opened, while `opened` keeps the order in which signals and
// windows came.
class RewardCommands : public RewardWindowsTest {
 protected:
  RewardCommands() {
    Injector& in = rewards.injector;
    in.Bind<IGameModeSelector>().ToValue(selector);
    in.Bind<IDailyChallengeModeInfo>().ToValue(daily);
    in.Bind<IHeadStartAvailabilityProvider>().ToValue(offer);
    in.Bind<TutorialConfig>().ToValue(tutorialConfig);
    in.Bind<AttackersSpawnerConfig>().ToSingle();
    in.Bind<RateUsWindowOpened>().ToSingle();
    in.Bind<PreferencesStore>().ToValue(preferences);
    // The first wave at which the rate-us prompt may open: the cases below expect none at 19 and
    // one at 20.
    tutorialConfig->RateUsConfig.Turn = 20;
    commands.Bind<OpenBossDefeatedWindow>().To<OpenBossDefeatedWindowCommand>();
    commands.Bind<GoalCompleted>().To<OpenGoalCompletedWindowCommand>();
    commands.Bind<RequestHeadstart>().To<GiveHeadstartIfAvailable>();
    // The leading plus turns the lambda into a plain function pointer. It can capture nothing, so
    // the log is handed over as an argument.
    in.Get<RateUsWindowOpened>()->AddListener(listening, opened, +[](std::vector<std::string>& log) {
      log.push_back("RateUsWindowOpened");
    });
    in.Get<WindowOpening>()->AddListener(listening, opened, +[](std::vector<std::string>& log, Window<>* const& window) {
      // Logs the window's object name, which is what the order checks compare against.
      log.push_back(window->gameObject().Name());
    });
  }

  /// A boss falls at this Endless wave; the command's update runs.
  void BossFalls(int wave) {
    // The wave has to be in place before the dispatch, as the command compares it with the rate-us
    // wave.
    endless->wave = wave;
    rewards.injector.Get<OpenBossDefeatedWindow>()->Dispatch(std::make_shared<BossDefeatedWindowOptions>(50, 3));
    Step();
  }
  void CloseAll() {
    for (const auto& window : builder->CurrentWindows())
      if (Window<>* open = window.Get()) open->Close();
    // One long frame lets the closing windows go away before the next case counts them. The log is
    // emptied after it, so nothing from this step leaks into the next case.
    Step(1);
    opened.clear();
  }
  /// The application starts again over the same data.
  void Restart() {
    // Saves first, because the new store sees just what reached the storage. The old binding is
    // then removed so that the injector hands out the new store.
    ASSERT_TRUE(preferences->Save());
    preferences = std::make_shared<PreferencesStore>(storage, "prefs.json");
    rewards.injector.Unbind<PreferencesStore>();
    rewards.injector.Bind<PreferencesStore>().ToValue(preferences);
  }

  // Declared before `preferences`, whose initializer uses it, and kept through Restart, so the old
  // and new stores work on the same data.
  MemoryFileStorage storage;
  std::shared_ptr<PreferencesStore> preferences = std::make_shared<PreferencesStore>(storage, "prefs.json");
  std::shared_ptr<FixedSelector> selector = std::make_shared<FixedSelector>();
  std::shared_ptr<FixedDaily> daily = std::make_shared<FixedDaily>();
  std::shared_ptr<FixedOffer> offer = std::make_shared<FixedOffer>();
  std::shared_ptr<TutorialConfig> tutorialConfig = std::make_shared<TutorialConfig>();
  CommandBinder commands{rewards.injector};
  std::vector<std::string> opened;
  // Declared after `opened`, so it is destroyed first and the listeners end while the log they
  // write to still exists.
  Lifetime listening;
};

TEST_F(RewardCommands, TheBossWindowOpensOneUpdateLaterWithTheFightsOptions) {
  endless->wave = 5;
  // 40 and 4 differ from the 50 and 3 that the fixture puts in the rewards config, so the checks
  // below show that the window reads the options it was sent.
  rewards.injector.Get<OpenBossDefeatedWindow>()->Dispatch(std::make_shared<BossDefeatedWindowOptions>(40, 4));
  EXPECT_EQ(OpenCount<BossDefeatedWindow>(), 0) << "not in the update the boss fell";
  Step();
  ASSERT_EQ(OpenCount<BossDefeatedWindow>(), 1);
  auto* window = dynamic_cast<BossDefeatedWindow*>(builder->CurrentWindows().back().Get());
  EXPECT_EQ(window->Reward(), 40);
  EXPECT_EQ(window->AdMultiplier(), "X4");
  EXPECT_EQ(OpenCount<RateUsWindow>(), 0) << "wave 5 is below the rate-us wave";
}

TEST_F(RewardCommands, TheRateUsPromptOpensOnceFromItsWaveAlsoAcrossRestarts) {
  BossFalls(19);
  EXPECT_EQ(OpenCount<RateUsWindow>(), 0);
  EXPECT_EQ(preferences->GetString("local:RateUsShowed"), "False") << "below the wave the flag stays unset";
  CloseAll();

  // Exactly the configured wave, so the limit is inclusive. This is also the one fall in this test
  // that opens the prompt.
  BossFalls(20);
  EXPECT_EQ(OpenCount<BossDefeatedWindow>(), 1);
  EXPECT_EQ(OpenCount<RateUsWindow>(), 1);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], "BossDefeatedWindow");
  EXPECT_EQ(opened[1], "RateUsWindowOpened") << "the signal goes before the prompt opens";
  EXPECT_EQ(opened[2], "RateUsWindow");
  EXPECT_FALSE(preferences->HasUnsavedChanges()) << "the flag is written at once";
  CloseAll();

  BossFalls(30);
  EXPECT_EQ(OpenCount<RateUsWindow>(), 0);
  CloseAll();
  // Wave 30 was refused within the same run of the application. Wave 40 is tried over a fresh
  // store, so that refusal rests on the saved flag.
  Restart();
  BossFalls(40);
  EXPECT_EQ(OpenCount<BossDefeatedWindow>(), 1);
  EXPECT_EQ(OpenCount<RateUsWindow>(), 0) << "once per installation";
}

TEST_F(RewardCommands, WithTheBossRewardOffOnlyTheRateUsPromptOpens) {
  rewardsConfig->BossDefeatedRewards.Enabled = false;
  // Wave 25 is past the rate-us wave of 20, so the prompt is due and must not depend on the boss
  // reward being enabled.
  BossFalls(25);
  EXPECT_EQ(OpenCount<BossDefeatedWindow>(), 0);
  EXPECT_EQ(OpenCount<RateUsWindow>(), 1);
}

TEST_F(RewardCommands, ADailyChallengeAtOrOneShortOfItsGoalOpensNeitherWindow) {
  struct Case {
    const char* name;
    int progress;
    bool completed;
    bool opens;
  };
  // The target is 10. At 8 two steps remain and both windows open; at 9 one remains and neither
  // does. In the last case progress 0 looks far from the goal, so the completed flag alone must
  // hold the windows back.
  const Case cases[] = {
      {"two short", 8, false, true},
      {"one short", 9, false, false},
      {"at the goal", 10, false, false},
      // The boss completed the goal: the checker is gone and the progress reads 0.
      {"completed by this boss", 0, true, false},
  };
  selector->mode = GameMode::DailyChallenge;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    daily->progress = c.progress;
    daily->completed = c.completed;
    BossFalls(25);
    EXPECT_EQ(OpenCount<BossDefeatedWindow>(), c.opens ? 1 : 0);
    EXPECT_EQ(OpenCount<RateUsWindow>(), c.opens ? 1 : 0);
    CloseAll();
    // The first case shows the prompt and sets the flag. Without this reset the later cases would
    // find no prompt because of the flag, whatever the goal rule did.
    preferences->SetString("local:RateUsShowed", "False");
  }
}

TEST_F(RewardCommands, AGoalReachedOpensItsWindowWithACopyOfTheStep) {
  auto step = std::make_shared<GoalStep>(GoalStep{15, 50, "UI/Icons/Star", GoalAchievementType::goalCompleted3});
  rewards.injector.Get<GoalCompleted>()->Dispatch(50, std::make_shared<Sprite>(Sprite{"UI/Icons/Star"}), step);
  // Changed after the dispatch but before the frame is stepped, so the 15 below can come only from
  // a copy and not from this shared step.
  step->StarsReward = 999;  // the mode moves on; the window keeps what was reached
  Step();
  ASSERT_EQ(OpenCount<GoalCompletedWindow>(), 1);
  auto* window = dynamic_cast<GoalCompletedWindow*>(builder->CurrentWindows().back().Get());
  EXPECT_EQ(window->GoalStep().StarsReward, 15);
  EXPECT_EQ(window->Score(), "Medal earned for wave 50!");
  EXPECT_EQ(window->RewardAmount(), "15");
}

TEST_F(RewardCommands, TheHeadStartOpensOnlyWhenEarned) {
  offer->offered = false;
  rewards.injector.Get<RequestHeadstart>()->Dispatch();
  Step();
  EXPECT_EQ(OpenCount<HeadstartWindow>(), 0);
  offer->offered = true;
  // The refused request left nothing queued: this second one opens exactly one window.
  rewards.injector.Get<RequestHeadstart>()->Dispatch();
  Step();
  EXPECT_EQ(OpenCount<HeadstartWindow>(), 1);
}

}  // namespace
}  // namespace mg::test
