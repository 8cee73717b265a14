/*
 * Builds the injector, host and stubs that reward window tests run on, and holds back whatever
 * would otherwise finish by itself. The constructor registers components, installs the texts,
 * creates the host and binds the stubs before it loads the scene and UI root, since the later
 * steps rely on the earlier ones. A test then opens a window, moves time with Step, ends ads with
 * End and lands rewards with LandAll, checking the state in between. Stubs are shared with the
 * injector, so changing a field on one changes what the game code sees. The destructor takes down
 * the global parts for the next test.
 */
#pragma once
// The run's reward windows on a headless host with the packaged layouts and texts: a real
// rewarder over a recording wallet, flights that land when the test says so, an advertiser
// whose ads end when the test says so, and the run's read-only services as plain values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeEndlessModeInfo.h"
#include "WindowStackBindings.h"
#include "board/defenders/DefenderViewConfig.h"
#include "core/context/ContextViews.h"
#include "core/contracts/BannerConfig.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/logic/LogicSignals.h"
#include "core/windows/ITutorialChecker.h"
#include "core/windows/QuitFromApp.h"
#include "core/windows/UiBuilder.h"
#include "core/windows/WindowComponents.h"
#include "core/windows/WindowSignals.h"
#include "modes/boss/InGameRewardsConfig.h"
#include "modes/headstart/HeadStartData.h"
#include "modes/headstart/IHeadStart.h"
#include "modes/session/IGameManager.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/time/TestClock.h"
#include "platform/ui/UiComponents.h"
#include "services/localization/L10n.h"
#include "services/localization/Localization.h"
#include "services/localization/LocalizedText.h"
#include "services/rewards/ICurrencyVisualRewarder.h"
#include "services/rewards/VisualReward.h"
#include "tests/services/rewards/RewardsTestSupport.h"
#include "tests/support/StepCoroutines.h"
#include "ui/ads/AdComponents.h"
#include "ui/menus/StartGameWindow.h"
#include "ui/rewards/RewardWindows.h"

namespace mg::test {

/// Keeps every flight; Land(i) pays flight i as its first icon would.
class HeldFlights : public ICurrencyVisualRewarder {
 public:
  // Just stores the flight, so nothing is paid until the test lands it. This is what lets a test
  // look at the moment between a window closing and its reward arriving.
  void Reward(std::shared_ptr<VisualReward> visualReward) override { flights.push_back(std::move(visualReward)); }
  Transform* GetTarget(const ICurrencyType&) const override { return nullptr; }
  // Landed flights stay in the list and a second call reaches them again, so a test that runs
  // several cases clears `flights` between them.
  void LandAll() {
    for (auto& flight : flights) flight->GiveReward();
  }
  std::vector<std::string> Infos() const {
    std::vector<std::string> infos;
    for (const auto& flight : flights) infos.push_back(flight->Reward()->Info());
    return infos;
  }
  std::vector<std::shared_ptr<VisualReward>> flights;
};

/// Each ad request waits until the test ends it.
class HeldAdvertiser : public IAdvertiser {
 public:
  // Requests stay in the list after they end, so a test can still read the placement and count
  // them.
  struct Request {
    bool rewarded;
    std::string placement;
    TaskCompletionSource<AdWatchResult> result;
  };
  void Initialize() override {}
  void Prepare() override {}
  // Ads of both kinds are reported as ready and uncapped, so the outcome of an ad depends on the
  // result the test passes to End.
  bool HasRewardedVideos() const override { return true; }
  bool HasInterstitialVideos() const override { return true; }
  bool IsInitialized() const override { return true; }
  bool HasRewardedVideoAndNotCapped(const std::string&) const override { return true; }
  bool HasInterstitialAndNotCapped(const std::string&) const override { return true; }
  Signal<bool>& RewardedAdAvailabilityChanged() override { return rewardedAvailability; }
  Signal<bool>& InterstitialAdAvailabilityChanged() override { return interstitialAvailability; }
  Signal<>& OnInitialized() override { return initialized; }
  Task<AdWatchResult> ShowInterstitialAd(std::string placement) override { return Ask(false, std::move(placement)); }
  Task<AdWatchResult> ShowRewardedAd(std::string placement) override { return Ask(true, std::move(placement)); }
  void ShowBanner() override { banner = true; }
  void HideBanner() override { banner = false; }
  bool HasBannerShown() const override { return banner; }
  void ForceCloseAd() override {}

  /// Ends the oldest open request.
  void End(AdWatchResult result) {
    for (Request& request : requests) {
      // Ended requests are skipped, so successive calls finish the ads in the order they were
      // asked for.
      if (request.result.GetTask().IsCompleted()) continue;
      request.result.SetResult(result);
      return;
    }
    // Reached when there is no open request, which makes the test fail instead of letting an
    // unexpected End pass unnoticed.
    FAIL() << "no ad is showing";
  }

  std::vector<Request> requests;
  // Starts as shown, so a test that finds it false knows that something called HideBanner.
  bool banner = true;
  Signal<bool> rewardedAvailability;
  Signal<bool> interstitialAvailability;
  Signal<> initialized;

 private:
  Task<AdWatchResult> Ask(bool rewarded, std::string placement) {
    requests.push_back({rewarded, std::move(placement), {}});
    // The task is taken from the stored request, so the result set later by End completes the one
    // the caller is waiting for.
    return requests.back().result.GetTask();
  }
};


/// A head start of fixed figures, whatever the best score.
class FixedHeadStart final : public IHeadStart {
 public:
  int GetFieldDefenderLevel(int) override { return level; }
  int GetWaveNumberAfterHeadstart(int) override { return wave; }
  int GetSpawnCount(int) override { return spawnCount; }
  std::vector<DefenderModel> GetAdditionalDefenders(int) override { return defenders; }
  int level = 3;
  int wave = 21;
  int spawnCount = 2;
  std::vector<DefenderModel> defenders{DefenderModel(DefenderModel::DefenderType::Simple, 3, false),
                                       DefenderModel(DefenderModel::DefenderType::Simple, 2, false)};
};

// Keeps the data of each head start for the test to inspect; the other commands are ignored and
// the ad counts stay at 0.
class RecordingGameManager final : public IGameManager {
 public:
  void StartDailyChallenge(std::shared_ptr<const DailyChallengeModeData>) override {}
  void StartEndlessMode() override {}
  void HeadStart(const HeadStartData& data) override { headStarts.push_back(data); }
  void RestartGame() override {}
  int AdsWatched() const override { return 0; }
  int InterstitialAdsWatched() const override { return 0; }
  void RestartDailyChallenge(std::shared_ptr<const DailyChallengeModeData>) override {}
  std::vector<HeadStartData> headStarts;
};

// Reports that no tutorial is running, so the window stack gets the same answer throughout a test.
class NoTutorial final : public ITutorialChecker {
 public:
  bool IsAnyTutorialRunning() const override { return false; }
};

class RewardWindowsTest : public ::testing::Test {
 protected:
  RewardWindowsTest() {
    // The component types are registered before any layout is instantiated, because a layout's
    // components are created from what is registered.
    RegisterUiComponents();
    RegisterLocalizationComponents();
    RegisterWindowComponents();
    RegisterMenuWindows();
    RegisterAdComponents();
    RegisterRewardWindows();
    auto resources = std::make_shared<Resources>(MG_RESOURCES_DIR);
    // The texts are installed globally and in a fixed language, so the English strings the tests
    // compare don't depend on the machine. The destructor removes them again.
    L10n::Install(std::make_shared<Localization>(resources));
    L10n::Instance().SetDeviceLanguage(HostLanguage::English);
    L10n::Prepare();

    HostOptions options;
    options.resources = resources;
    // The host reads this clock by address, and the injector is given the same one below. Windows,
    // cooldowns and frames therefore share one time, which moves when Step is called.
    options.clock = &clock;
    options.headless = true;
    options.workers = 1;
    host = std::make_unique<Host>(options, std::make_unique<SdlHostBackend>());
    // Needs the host's routines, so it is created after the host and before it is bound below.
    coroutines = std::make_shared<StepCoroutines>(host->Routines());

    rewardsConfig->BossDefeatedRewards = {50, 3, true, 30};
    damage->Damage.Defenders = {{1, 1, 1, 1}, {2, 1, 2, 1}, {1500, 1, 3, 1}};

    Injector& in = rewards.injector;
    BindWindowStack(in, host->Scenes(), *tutorial);
    in.Bind<ICurrencyVisualRewarder>().ToValue(flights);
    in.Bind<IAdvertiser>().ToValue(ads);
    in.Bind<ICoroutineProvider>().ToValue(coroutines);
    in.Bind<IClock>().ToValue(clock);
    in.Bind<InGameRewardsConfig>().ToValue(rewardsConfig);
    in.Bind<IEndlessModeInfo>().ToValue(endless);
    in.Bind<IHeadStart>().ToValue(headStart);
    in.Bind<IGameManager>().ToValue(gameManager);
    in.Bind<DefenderViewConfig>().ToValue(damage);
    in.Bind<BannerConfig>().ToValue(banner);
    // Has to come before the scene and UI root are created, so that the views in them can get
    // their services from the injector.
    ContextViews::Of(host->Scenes()).SetInjector(&in);
    builder = in.Get<UiBuilder>().get();
    rewarder = &rewards.Get();
    rewards.StartGame();

    host->Scenes().CreateScene("Game");
    host->Scenes().Instantiate("UI/UiRootLocal");
  }

  ~RewardWindowsTest() override {
    // The scenes go first, while the injector and texts are still in place for components that use
    // them as they are destroyed. The injector pointer is cleared next, before the injector itself
    // goes with the members.
    host->DestroyScenes();
    ContextViews::Of(host->Scenes()).SetInjector(nullptr);
    L10n::Install(nullptr);
  }

  void Step(double seconds = 1.0 / 60) {
    // The clock moves before the frame runs, so the frame sees the new time. A long step is still
    // a single frame: Step(61) is one update that finds 61 s gone, not thousands of short ones.
    clock.Advance(seconds);
    host->RunFrame();
  }
  /// Opens a window the way its command does and lets it start.
  template <typename T>
  T* Open(std::shared_ptr<IWindowOptions> options) {
    Handle<T> window = builder->CreateWindowWithOptions<T>(std::move(options), UiRootType::Local);
    // Runs one frame so the window has started before the test looks at it. The result is a plain
    // pointer that doesn't keep the window alive and should not be used after the window closes.
    Step();
    return window.Get();
  }
  /// Windows of type T still open.
  template <typename T>
  int OpenCount() const {
    int count = 0;
    // The cast also matches types derived from T, and a handle whose window is gone gives null and
    // adds nothing.
    for (const auto& window : builder->CurrentWindows()) count += dynamic_cast<T*>(window.Get()) != nullptr ? 1 : 0;
    return count;
  }
  // Returns a copy, so a list a test has kept doesn't change with later payments.
  std::vector<std::string> Paid() const { return rewards.wallet->infos; }
  Amount Gems() const { return rewards.Gems(); }
  std::size_t Pending() { return rewarder->Pending().size(); }

  TestClock clock;
  RewardsWorld rewards;
  Rewarder* rewarder = nullptr;
  std::shared_ptr<HeldFlights> flights = std::make_shared<HeldFlights>();
  std::shared_ptr<HeldAdvertiser> ads = std::make_shared<HeldAdvertiser>();
  std::shared_ptr<InGameRewardsConfig> rewardsConfig = std::make_shared<InGameRewardsConfig>();
  // A run with no saved game, scored apart from its wave so a window shows which one it reads.
  std::shared_ptr<FakeEndlessModeInfo> endless = [] {
    auto run = std::make_shared<FakeEndlessModeInfo>();
    run->score = 0;
    run->hasSavedGame = false;
    return run;
  }();
  std::shared_ptr<FixedHeadStart> headStart = std::make_shared<FixedHeadStart>();
  std::shared_ptr<RecordingGameManager> gameManager = std::make_shared<RecordingGameManager>();
  std::shared_ptr<DefenderViewConfig> damage = std::make_shared<DefenderViewConfig>();
  std::shared_ptr<BannerConfig> banner = std::make_shared<BannerConfig>();
  std::shared_ptr<NoTutorial> tutorial = std::make_shared<NoTutorial>();
  // Declared after the clock, the injector world and the stubs, so it is destroyed before them and
  // they outlive it.
  std::unique_ptr<Host> host;
  // Declared after the host whose routines it uses, so the fixture lets go of it first.
  std::shared_ptr<StepCoroutines> coroutines;
  UiBuilder* builder = nullptr;
  LogCapture log;
};

}  // namespace mg::test
