/*
 * Gives a test class a working injector, a scene with the Local UI root and a window builder, so
 * that it can open a window, press its buttons and compare the outcome. The constructor registers
 * the component types, builds the host on the test clock, binds the fakes and attaches the
 * injector before it instantiates the root. Wallet, ads, mode selector and signal listeners all
 * append to one shared record, so the order between, say, a spend and a decision can be checked.
 * Time moves only when a test calls `Step` or `Run`. Tests steer the fakes through their public
 * fields.
 */
#pragma once
// The run's end windows on a headless host with their real layouts, on a stepped clock, with
// scripted services behind them: the Endless run's revive count, a wallet, ads whose rewarded
// result the test gives, a mode selector, a rewarder that pays at once, goals and the Daily
// challenge's save. What the windows send is recorded in order.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeEndlessModeInfo.h"
#include "PackagedResources.h"
#include "StepCoroutines.h"
#include "WindowStackBindings.h"
#include "board/signals/GameSignals.h"
#include "core/context/ContextViews.h"
#include "core/contracts/BannerConfig.h"
#include "core/contracts/BuyMoreCurrency.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/IDailyChallengeSave.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IGameModeSelector.h"
#include "core/contracts/IRewarder.h"
#include "core/contracts/IWallet.h"
#include "core/logic/LogicSignals.h"
#include "core/standins/NoAds.h"
#include "core/windows/ITutorialChecker.h"
#include "core/windows/NoTutorialChecker.h"
#include "core/windows/QuitFromApp.h"
#include "core/windows/UiBuilder.h"
#include "core/windows/WindowComponents.h"
#include "core/windows/WindowSignals.h"
#include "modes/abilities/AbilitiesConfiguration.h"
#include "modes/endless/GoalSettings.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/Injector.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/time/TestClock.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/widgets/Button.h"
#include "services/localization/LocalizedText.h"
#include "ui/ads/AdComponents.h"
#include "ui/endgame/EndgameWindows.h"
#include "ui/widgets/WidgetComponents.h"

namespace mg::test {

using Record = std::vector<std::string>;


// Holds one balance for every currency: the currency argument is ignored, so a test cannot keep
// gems and another currency apart here.
class GemWallet final : public IWallet {
 public:
  explicit GemWallet(Record& record) : record_(record) {}
  Amount GetAmountOf(const ICurrencyType&) const override { return Amount(gems); }
  Account* GetAccount(const ICurrencyType&) const override { return nullptr; }
  void Add(const Money& money, const std::string& info) override {
    // The amount passes through double to int, so a fraction is cut off: adding 2.7 raises the
    // balance by 2.
    gems += static_cast<int>(static_cast<double>(money.GetAmount()));
    record_.push_back("add " + money.ToString() + " " + info);
  }
  // Compares without cutting the fraction: a balance of 2 does not cover 2.5.
  bool CanSpend(const Money& money) const override { return gems >= static_cast<double>(money.GetAmount()); }
  void Spend(const Money& money, const std::string& info) override {
    // Thrown before anything changes, so a refused spend leaves both the balance and the record as
    // they were.
    if (!CanSpend(money)) throw NotEnoughMoneyError("short");
    gems -= static_cast<int>(static_cast<double>(money.GetAmount()));
    record_.push_back("spend " + money.ToString() + " " + info);
  }
  bool WasInitialized() const override { return true; }
  // A test sets this directly to give a starting balance, which adds no entry to the record.
  int gems = 0;

 private:
  Record& record_;
};

/// Rewarded ads available or not per placement; a shown one waits for the test's result.
class HeldAds final : public standin::NoAds {
 public:
  explicit HeldAds(Record& record) : record_(record) {}
  // One flag answers for all placements; the name passed in is ignored.
  bool HasRewardedVideoAndNotCapped(const std::string&) const override { return rewardedReady; }
  Task<AdWatchResult> ShowRewardedAd(std::string placement) override {
    record_.push_back("ad " + placement);
    // A new source is made for each ad, and the returned task stays open until the test completes
    // it through `pending`. A second ad replaces the source, after which the first can no longer
    // be completed from here, so finish one before showing the next.
    pending.emplace();
    return pending->GetTask();
  }
  void ShowBanner() override { record_.push_back("ShowBanner"); }
  void HideBanner() override { record_.push_back("HideBanner"); }
  bool rewardedReady = true;
  // Empty until the first ad is shown, so a test must have triggered an ad before it sets a
  // result.
  std::optional<TaskCompletionSource<AdWatchResult>> pending;

 private:
  Record& record_;
};

// Records only the start of Endless mode; the other requests do nothing, and the mode reads as
// Endless whatever has been called.
class ModeSelector final : public IGameModeSelector {
 public:
  explicit ModeSelector(Record& record) : record_(record) {}
  void StartEndlessMode() override { record_.push_back("StartEndlessMode"); }
  void StartDailyChallengeMode(std::shared_ptr<const DailyChallengeModeData>) override {}
  void RestartCurrentMode() override {}
  void Finish() override {}
  void HeadStart(const HeadStartData&) override {}
  GameMode Mode() const override { return GameMode::Endless; }

 private:
  Record& record_;
};

/// Pays every reward at once.
class PayingRewarder final : public IRewarder {
 public:
  explicit PayingRewarder(Injector& injector) : injector_(injector) {}
  void GiveReward(RewardOptions options) override {
    // The reward gets its services before `Give` uses them. Both steps finish inside this call, so
    // the payout is done when it returns. `Reward` must not be null.
    injector_.Inject(*options.Reward);
    options.Reward->Give();
  }

 private:
  Injector& injector_;
};

// The two answers are independent fields; a test that needs them to agree has to set both.
class DailySave final : public IDailyChallengeSave {
 public:
  int GetFirstUncompletedChallengeDate() const override { return startedDay; }
  bool HasCompletedChallenges() const override { return completed; }
  int startedDay = -1;
  bool completed = false;
};

class EndgameWindows : public ::testing::Test {
 protected:
  EndgameWindows() {
    // A run at wave 12, its best, on the turn blocks came through.
    run.wave = run.best = 12;
    run.enemiesCome = 1;
    RegisterUiComponents();
    RegisterWindowComponents();
    RegisterLocalizationComponents();
    RegisterEndgameWindows();
    RegisterAdComponents();
    RegisterWidgetComponents();

    HostOptions options;
    options.resources = PackagedResources();
    options.headless = true;
    // The host reads time from the fixture's clock, so its frames see only the time a test has
    // added.
    options.clock = &clock;
    options.workers = 1;
    host = std::make_unique<Host>(options, std::make_unique<SdlHostBackend>());
    coroutines = std::make_unique<StepCoroutines>(host->Routines());

    // The injector binds itself, so code that asks for an `Injector` gets this one.
    injector.Bind<Injector>().ToValue(injector);
    BindWindowStack(injector, host->Scenes(), tutorial);
    injector.Bind<GameStarted>().ToSingle();
    // The casts make these bindings refer to the fixture's own objects as interfaces, so a change
    // a test makes to a fake is seen by the windows at once.
    injector.Bind<IClock>().ToValue(static_cast<IClock&>(clock));
    injector.Bind<ICoroutineProvider>().ToValue(static_cast<ICoroutineProvider&>(*coroutines));

    abilities.ReviveAbilityConfiguration = {1, 10, 5};
    injector.Bind<AbilitiesConfiguration>().ToValue(abilities);
    injector.Bind<IEndlessModeInfo>().ToValue(static_cast<IEndlessModeInfo&>(run));
    injector.Bind<IWallet>().ToValue(static_cast<IWallet&>(wallet));
    injector.Bind<IAdvertiser>().ToValue(static_cast<IAdvertiser&>(ads));
    injector.Bind<IGameModeSelector>().ToValue(static_cast<IGameModeSelector&>(modes));
    injector.Bind<IRewarder>().ToValue(static_cast<IRewarder&>(rewarder));
    injector.Bind<BannerConfig>().ToValue(banner);
    goals.SetGoals({{5, 10, "UI/Icons/Star", GoalAchievementType::goalCompleted1},
                    {10, 25, "UI/Icons/Key", GoalAchievementType::goalCompleted2},
                    {15, 50, "UI/Icons/Freeze", GoalAchievementType::goalCompleted3}});
    injector.Bind<GoalSettings>().ToValue(goals);
    injector.Bind<LastChanceDecisionSignal>().ToSingle();
    injector.Bind<BuyMoreCurrency>().ToSingle();
    injector.Bind<LeaveGameSignal>().ToSingle();
    injector.Bind<StartFirstDailyChallengeSignal>().ToSingle();
    injector.Bind<OpenStartGameWindow>().ToSingle();
    // Attached before the root is instantiated below, so that views find their services when they
    // are created.
    ContextViews::Of(host->Scenes()).SetInjector(&injector);
    // A plain pointer that owns nothing; it relies on the injector to keep the builder alive.
    builder = injector.Get<UiBuilder>().get();

    injector.Get<LastChanceDecisionSignal>()->AddListener(listening, *this, [](EndgameWindows& t, const bool& revive) {
      t.record.push_back(revive ? "decision revive" : "decision refuse");
    });
    injector.Get<BuyMoreCurrency>()->AddListener(listening, *this, [](EndgameWindows& t, const ICurrencyType* const& type) {
      // The currency is dereferenced for its name, so tests on this fixture must send one and not
      // null.
      t.record.push_back("BuyMoreCurrency " + type->Name());
    });
    injector.Get<LeaveGameSignal>()->AddListener(listening, *this, [](EndgameWindows& t, const LeaveGameData& data) {
      // The reason is recorded as its enum number, so reordering that enum changes the expected
      // strings.
      t.record.push_back("LeaveGame " + std::to_string(int(data.ArgType)));
    });
    injector.Get<StartFirstDailyChallengeSignal>()->AddListener(
        listening, *this, [](EndgameWindows& t) { t.record.push_back("StartFirstDailyChallenge"); });

    host->Scenes().CreateScene("Game");
    host->Scenes().Instantiate("UI/UiRootLocal");
  }

  ~EndgameWindows() override {
    // Scenes go first, while the fakes and the injector they may still use exist. The injector is
    // detached next, because it is destroyed before the host, whose scenes would otherwise keep a
    // dangling pointer.
    host->DestroyScenes();
    ContextViews::Of(host->Scenes()).SetInjector(nullptr);
  }

  /// Binds the Daily challenge's save (absent until then, as in a game without the challenge).
  void WithDailyChallenge() { injector.Bind<IDailyChallengeSave>().ToValue(static_cast<IDailyChallengeSave&>(daily)); }

  /// One update, `seconds` of game time after the previous one.
  void Step(double seconds = 1.0 / 60) {
    // The clock moves first, so the frame already sees the new time.
    clock.Advance(seconds);
    host->RunFrame();
  }
  /// Updates for `seconds` of game time.
  void Run(double seconds) {
    // Takes 30 updates for half a second. The small margin prevents a 31st when the summed
    // sixtieths end just below the target. A span that is not a whole number of sixtieths is
    // rounded up: 0.02 seconds takes two updates.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step();
  }
  /// Clicks the button at `path` under the window, as the player does; false when it is not
  /// there or not shown.
  bool Press(Window<>& window, const std::string& path) {
    // Also false when the object has no `Button` or when `Click` itself reports false. No frame
    // runs here, so effects that need an update show only after a `Step`.
    Transform* found = window.transform().Find(path);
    if (found == nullptr || !found->gameObject().ActiveInHierarchy()) return false;
    auto* button = found->gameObject().GetComponent<Button>();
    return button != nullptr && button->Click();
  }
  int OpenCount() const { return static_cast<int>(builder->CurrentWindows().size()); }

  // Members are destroyed in reverse order, so the host goes before the clock it points to, and
  // the coroutines go before the host whose routines they use.
  TestClock clock;
  std::unique_ptr<Host> host;
  std::unique_ptr<StepCoroutines> coroutines;
  NoTutorialChecker tutorial;
  // Declared before the fakes, which keep a reference to it.
  Record record;
  FakeEndlessModeInfo run;
  GemWallet wallet{record};
  HeldAds ads{record};
  ModeSelector modes{record};
  // The injector is declared further down and does not exist yet at this point. That works because
  // the rewarder's constructor only stores the reference.
  PayingRewarder rewarder{injector};
  BannerConfig banner;
  GoalSettings goals;
  DailySave daily;
  AbilitiesConfiguration abilities;
  Lifetime listening;
  Injector injector;
  UiBuilder* builder = nullptr;
  LogCapture log;
};

}  // namespace mg::test
