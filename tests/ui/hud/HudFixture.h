/*
 * Runs HUD windows headless, one frame at a time, against fakes whose fields a test sets by hand.
 * HudTest registers the components, starts a host on a test clock, binds the fakes and signals
 * into one injector, and creates the scene and UI root that windows open into. A test sets the
 * fakes, calls Open, then moves time with Step or dispatches a signal taken from the same
 * injector. The signals are bound as single instances, so what a test dispatches reaches the HUD's
 * own listeners. Teardown destroys the scenes while the fakes and the injector still exist.
 */
#pragma once
// A headless host on a test clock with the window system in a small context over the packaged
// layouts, and what the run's HUDs read set by hand: the Endless and Daily modes, the tutorial,
// the boss fight, the ad switch, the interstitial settings and the boss schedule.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "FakeDailyChallengeInfo.h"
#include "FakeEndlessModeInfo.h"
#include "PackagedResources.h"
#include "WindowStackBindings.h"
#include "board/signals/GameSignals.h"
#include "board/waves/AttackersSpawnerConfig.h"
#include "core/context/ContextViews.h"
#include "core/contracts/IAdDisabler.h"
#include "core/contracts/IBossFightEvents.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IGameModifiers.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "core/contracts/ITutorialManager.h"
#include "core/contracts/InterstitialAdsConfiguration.h"
#include "core/logic/LogicSignals.h"
#include "core/windows/ITutorialChecker.h"
#include "core/windows/QuitFromApp.h"
#include "core/windows/UiBuilder.h"
#include "core/windows/WindowComponents.h"
#include "core/windows/WindowSignals.h"
#include "platform/di/Injector.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/time/TestClock.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "services/localization/LocalizedText.h"
#include "ui/hud/HudWindows.h"

namespace mg::test {


// Passed by default, so tests see the HUD of an experienced player unless they clear the flag.
struct HudTutorial final : ITutorialManager {
  bool HasTutorialPassed() const override { return passed; }
  bool ValidateMove(Handle<DefenderPlaceholder>, Handle<DefenderPlaceholder>) const override { return true; }
  bool passed = true;
};

// Hands out its signals by reference, so a test starts a fight by dispatching `activated` itself.
struct HudBossFight final : IBossFightEvents {
  Signal<>& OnActivated() override { return activated; }
  Signal<>& OnDeactivated() override { return deactivated; }
  Signal<>& OnDefeated() override { return defeated; }
  Signal<> activated, deactivated, defeated;
};

struct HudAdSwitch final : IAdDisabler {
  bool ShouldDisableAds() const override { return disabled; }
  // The flag is set before the signal goes out, so a listener that asks ShouldDisableAds from its
  // handler already gets true.
  void RemoveAds() override {
    disabled = true;
    removed.Dispatch();
  }
  Signal<>& OnAdDisable() override { return removed; }
  bool disabled = false;
  Signal<> removed;
};

/// Rules whose kinds are given as bits.
struct HudModifiers final : IGameModifiers, IGameModifiersProvider {
  // This and the multipliers below are neutral values: the HUD tests vary only Type, the bits that
  // choose the modifier icons.
  bool IsDefendersFree() const override { return false; }
  int DefenderDamageMultiplier() const override { return 1; }
  bool HasDefenderMergeBoost() const override { return false; }
  bool DefenderHasDoublePrice() const override { return false; }
  int BlocksHPMultiplier() const override { return 1; }
  int BossHPMultiplier() const override { return 1; }
  int Type() const override { return type; }
  // One object is both the provider and the rules it provides, so changing `type` is seen through
  // either interface.
  const IGameModifiers& Modifiers() const override { return *this; }
  int type = 0;
};

struct HudTutorialChecker final : ITutorialChecker {
  bool IsAnyTutorialRunning() const override { return false; }
};

/// A boss schedule: the Endless sequence's boss every `boss` turns, its mega boss every `mega`.
inline std::shared_ptr<AttackersSpawnerConfig> BossSchedule(int boss, int mega) {
  // The sequence names its bosses by ID, and the entries in BossesCfg carry the same IDs with
  // their intervals. The two must match for the sequence to lead to an interval. BossSchedule(10,
  // 40) describes a boss every 10 turns and a mega boss every 40.
  auto config = std::make_shared<AttackersSpawnerConfig>();
  PatternSwitchConfig sequence;
  sequence.SpawnerSequence = SpawnerSequence::EndlessMode;
  sequence.BossSpawnerID = "boss";
  sequence.MegaBossSpawnerID = "mega";
  config->PatternSwitchCfg.Sequences = {sequence};
  BossConfig bossConfig;
  bossConfig.ID = "boss";
  bossConfig.SpawnPerTurn = boss;
  MegaBossConfig megaConfig;
  megaConfig.ID = "mega";
  megaConfig.SpawnPerTurn = mega;
  config->BossesCfg.Boss = {bossConfig};
  config->BossesCfg.MegaBoss = {megaConfig};
  return config;
}

// Base of the HUD tests. The members are built before the constructor body, so the fakes exist
// when they are bound, and a test may change their fields up to the moment it opens a window.
class HudTest : public ::testing::Test {
 protected:
  HudTest() {
    // The component types are registered before any layout is instantiated, since the layouts are
    // built out of them.
    RegisterUiComponents();
    RegisterWindowComponents();
    RegisterLocalizationComponents();
    RegisterHudWindows();
    HostOptions options;
    options.resources = PackagedResources();
    // The host keeps a pointer to the test clock, so `clock` is declared before `host` and
    // outlives it.
    options.clock = &clock;
    options.workers = 1;
    host = std::make_unique<Host>(options, std::make_unique<SdlHostBackend>());

    injector.Bind<Injector>().ToValue(injector);
    BindWindowStack(injector, host->Scenes(), tutorialChecker);
    // ToSingle gives one shared instance per signal type; a fresh one per request would leave the
    // tests dispatching to nobody.
    injector.Bind<GameStarted>().ToSingle();
    injector.Bind<GameEnded>().ToSingle();
    injector.Bind<SetDragEnabledSignal>().ToSingle();
    injector.Bind<EnemySpawnSignal>().ToSingle();
    injector.Bind<OpenDailyChallengeIntroWindow>().ToSingle();
    injector.Bind<IEndlessModeInfo>().ToValue(endless);
    injector.Bind<IDailyChallengeModeInfo>().ToValue(daily);
    injector.Bind<IGameModifiersProvider>().ToValue(modifiers);
    injector.Bind<ITutorialManager>().ToValue(tutorial);
    injector.Bind<IBossFightEvents>().ToValue(boss);
    injector.Bind<IAdDisabler>().ToValue(ads);
    injector.Bind<InterstitialAdsConfiguration>().ToValue(adConfig);
    injector.Bind<AttackersSpawnerConfig>().ToValue(schedule);
    // Tests of the ads flag place the best score around this value, at 19, 20 and 21.
    adConfig->WaveNumberCfg.MinimumTurnToShow = 20;
    // Set before the scene and the UI root are created, so the views in them can find the
    // injector.
    ContextViews::Of(host->Scenes()).SetInjector(&injector);
    builder = injector.Get<UiBuilder>().get();
    // The root needs a scene to be instantiated into, and windows opened with UiRootType::Local
    // need the root.
    host->Scenes().CreateScene("Game");
    host->Scenes().Instantiate("UI/UiRootLocal");
  }
  // Scenes go first, while the injector and the fakes that their windows listen to are still
  // alive. Left to the members' own destruction, `injector` would go before `host`, as it is
  // declared after it.
  ~HudTest() override {
    host->DestroyScenes();
    ContextViews::Of(host->Scenes()).SetInjector(nullptr);
  }

  // Runs a single frame however long the time is: Step(1) is one update of a whole second, not
  // sixty short ones. Timed behaviour is therefore tested with one large delta.
  void Step(double seconds = 1.0 / 60) {
    clock.Advance(seconds);
    host->RunFrame();
  }
  /// Opens a HUD and runs its first updates (its start reads the mode).
  template <typename T>
  T& Open() {
    Handle<T> window = builder->CreateWindow<T>(UiRootType::Local);
    EXPECT_TRUE(window.Valid());
    // Two frames of 1/60 s pass before a test looks at the HUD, so anything that moves with time
    // has already had about 0.033 s.
    Step();
    Step();
    return *window;
  }
  static GameObject& Child(Window<>& window, const std::string& path) {
    Transform* found = window.transform().Find(path);
    // Fails with the path and the window's name, so a renamed layout node is easy to find.
    if (found == nullptr) throw std::runtime_error("no " + path + " in " + window.gameObject().Name());
    return found->gameObject();
  }
  static std::string Label(Window<>& window, const std::string& path) {
    return Child(window, path).GetComponent<Text>()->GetText();
  }
  static bool Flag(Window<>& window, const std::string& property) {
    // Converts whatever type the property holds, so tests need not match the stored type exactly.
    return PropertyToBool(window.Model().GetProperty(property));
  }
  static double Number(Window<>& window, const std::string& property) {
    return PropertyToDouble(window.Model().GetProperty(property));
  }

  TestClock clock;
  std::unique_ptr<Host> host;
  Injector injector;
  // Not owned here; the constructor sets it from the injector once the window stack is bound.
  UiBuilder* builder = nullptr;
  HudTutorialChecker tutorialChecker;
  std::shared_ptr<FakeEndlessModeInfo> endless = std::make_shared<FakeEndlessModeInfo>();
  std::shared_ptr<FakeDailyChallengeInfo> daily = std::make_shared<FakeDailyChallengeInfo>();
  std::shared_ptr<HudModifiers> modifiers = std::make_shared<HudModifiers>();
  std::shared_ptr<HudTutorial> tutorial = std::make_shared<HudTutorial>();
  std::shared_ptr<HudBossFight> boss = std::make_shared<HudBossFight>();
  std::shared_ptr<HudAdSwitch> ads = std::make_shared<HudAdSwitch>();
  std::shared_ptr<InterstitialAdsConfiguration> adConfig = std::make_shared<InterstitialAdsConfiguration>();
  // Bound by the constructor, so a test that wants other intervals has to change this object and
  // not replace the pointer.
  std::shared_ptr<AttackersSpawnerConfig> schedule = BossSchedule(10, 40);
  LogCapture log;
};

}  // namespace mg::test
