/*
 * Checks the commands that load, switch and unload scenes, above all whether each one holds up the
 * sequence it runs in. A test binds the command and then AfterCommand to one signal and dispatches
 * it, so the run count of AfterCommand tells when the command let go. Scene loading is spread over
 * a set number of updates, which the tests step through by hand. The fixture records the scenes
 * built and the loading percentages reported, so that order and timing can be compared too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/app/QuitCommand.h"
#include "core/scenes/RemoveSplashCommand.h"
#include "core/scenes/SceneNames.h"
#include "core/scenes/ShowSplashCommand.h"
#include "core/scenes/StartGameSceneLoadingCommand.h"
#include "core/scenes/SwitchToGameCommand.h"
#include "core/scenes/SwitchToMenuCommand.h"
#include "core/scenes/UnloadGameSceneCommand.h"
#include "tests/core/scenes/ScenesFixture.h"

namespace mg::test {
namespace {

class Go : public Signal<> {};

/// Marks that the sequence went past the command before it.
class AfterCommand : public Command {
 public:
  // Static because the binding names only the type, so a test has no instance to ask. It outlives
  // a test and has to be reset for each one.
  static inline int runs = 0;
  void Execute() override { ++runs; }
};

class SceneCommandsTest : public ScenesTest {
 protected:
  SceneCommandsTest() {
    AfterCommand::runs = 0;
    // Only the scenes each case loads.
    host->Scenes().UnloadSceneAsync("Test");
    // The unload needs an update to finish; after it the fixture's scene pointer would point at a
    // scene that is gone, hence the null.
    Frame();
    scene = nullptr;
    injector.Bind<Go>().ToSingle();
    injector.Bind<Splash>().ToSingle();
    // Loads take several updates, so a command that does not wait can be told from one that does.
    host->Scenes().SetLoadSteps(3);
    for (const char* name : {scenes::Splash, scenes::Loader, scenes::Game, "Other"}) {
      // Noted when a scene is built, so a reload of a scene that was there before shows up as a
      // new entry.
      host->Scenes().RegisterScene(name, [this, name](Scene&) { events.push_back(std::string("built ") + name); });
    }
    // The probe lives in the persistent scene, so its listener outlasts the scenes that the
    // commands unload.
    injector.Get<LoadingStageProgressChanged>()->AddListener(
        host->Scenes().PersistentScene().CreateGameObject("Probe").GetLifetime(), *this, &SceneCommandsTest::OnProgress);
  }
  void OnProgress(LoadingStageType stage, int percents) {
    if (stage == LoadingStageType::LoadingScene) reports.push_back(percents);
  }
  void Load(const char* name) {
    host->Scenes().LoadSceneAsync(name, LoadSceneMode::Additive);
    // Five updates are enough for the three load steps set above.
    Frames(5);
  }
  std::vector<std::string> Loaded() const {
    std::vector<std::string> names;
    for (Scene* each : host->Scenes().LoadedScenes()) names.push_back(each->Name());
    return names;
  }
  template <typename C>
  void BindAndGo() {
    // AfterCommand starts only when C has finished or did not hold the sequence.
    binder.Bind<Go>().To<C>().template To<AfterCommand>().InSequence();
    injector.Get<Go>()->Dispatch();
  }

  std::vector<std::string> events;
  std::vector<int> reports;
};

TEST_F(SceneCommandsTest, StartingTheGameSceneUnloadsNothingAndDoesNotHold) {
  Load(scenes::Splash);
  Load(scenes::Loader);
  const auto before = Loaded();
  BindAndGo<StartGameSceneLoadingCommand>();
  // Checked before a frame is played: the sequence went on while the load was still under way.
  EXPECT_EQ(AfterCommand::runs, 1);
  Frames(20, 0.05);
  auto expected = before;
  expected.push_back(scenes::Game);
  EXPECT_EQ(Loaded(), expected);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front(), 0);
  EXPECT_EQ(reports.back(), 100);
  // The final report must come once and not be repeated in later updates.
  EXPECT_EQ(std::count(reports.begin(), reports.end(), 100), 1);
}

TEST_F(SceneCommandsTest, ASwitchUnloadsEveryOtherSceneFirstAndHoldsUntilLoaded) {
  Load(scenes::Splash);
  Load(scenes::Loader);
  Load(scenes::Game);
  Load("Other");
  // Drops the builds made while setting up, so that only those of the switch remain.
  events.clear();
  BindAndGo<SwitchToGameCommand>();
  EXPECT_EQ(AfterCommand::runs, 0);
  // Unloading goes one scene at a time, before the new load starts.
  Frame();
  // The old game scene goes first although it is also the target, and "Other" waits for its own
  // turn.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{scenes::Splash, scenes::Loader, "Other"}));
  EXPECT_TRUE(events.empty());
  Frames(20, 0.05);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{scenes::Splash, scenes::Loader, scenes::Game}));
  // A single build shows that the game scene was loaded afresh, and only once.
  EXPECT_EQ(events, (std::vector<std::string>{"built Game"}));
  EXPECT_EQ(AfterCommand::runs, 1);
  EXPECT_EQ(reports.back(), 100);
}

TEST_F(SceneCommandsTest, ALoadDoneInOneUpdateReleasesTheSwitchAtTheNextUpdateNotAfterTheReportPeriod) {
  Load(scenes::Splash);
  Load(scenes::Loader);
  host->Scenes().SetLoadSteps(1);
  reports.clear();
  BindAndGo<SwitchToGameCommand>();
  // Short updates: waiting out the 0.1 s report period would take ten of them.
  Frame(0.01);
  // The scene is there after one update, and the sequence is released in the second, 0.02 s after
  // the start.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{scenes::Splash, scenes::Loader, scenes::Game}));
  Frame(0.01);
  EXPECT_EQ(AfterCommand::runs, 1);
  EXPECT_EQ(reports, (std::vector<int>{0, 100}));
}

TEST_F(SceneCommandsTest, ASlowLoadIsReportedEveryTenthOfASecond) {
  Load(scenes::Splash);
  Load(scenes::Loader);
  // At one step per update of 0.01 s this takes about 0.4 s.
  host->Scenes().SetLoadSteps(40);
  reports.clear();
  BindAndGo<StartGameSceneLoadingCommand>();
  Frames(40, 0.01);  // the load takes 0.4 s of these updates
  Frames(2, 0.01);
  // 0 at the start, then one report each 0.1 s while loading, then 100.
  ASSERT_GE(reports.size(), 4u);
  // The reports at 0 and 100 plus two to four between them; the leeway covers where the 0.1 s
  // marks fall against the updates.
  EXPECT_LE(reports.size(), 6u);
  EXPECT_EQ(reports.front(), 0);
  EXPECT_EQ(reports.back(), 100);
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
}

TEST_F(SceneCommandsTest, ASceneThatCannotLoadEndsAHoldingSequence) {
  Load(scenes::Loader);
  BindAndGo<SwitchToMenuCommand>();  // no menu scene in this build
  Frames(5, 0.1);
  // A failed load does not release the sequence: the commands after it must not run as if the
  // scene were there.
  EXPECT_EQ(AfterCommand::runs, 0);
  EXPECT_TRUE(log.Contains("Loading the scene 'Menu' failed"));
  EXPECT_EQ(Loaded(), (std::vector<std::string>{scenes::Loader}));
}

TEST_F(SceneCommandsTest, UnloadingTheGameSceneHoldsUntilItIsGone) {
  Load(scenes::Loader);
  Load(scenes::Game);
  BindAndGo<UnloadGameSceneCommand>();
  // No update has passed, so the scene is not gone yet and the sequence has to wait.
  EXPECT_EQ(AfterCommand::runs, 0);
  Frames(3);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{scenes::Loader}));
  EXPECT_EQ(AfterCommand::runs, 1);
}

TEST_F(SceneCommandsTest, RemovingTheSplashDoesNotWait) {
  Load(scenes::Splash);
  Load(scenes::Loader);
  BindAndGo<RemoveSplashCommand>();
  EXPECT_EQ(AfterCommand::runs, 1);
  Frames(2);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{scenes::Loader}));
  // Without a splash it does nothing.
  injector.Get<Go>()->Dispatch();
  // With nothing to remove, the command still lets the sequence go on.
  EXPECT_EQ(AfterCommand::runs, 2);
}

TEST_F(SceneCommandsTest, ShowingTheSplashReplacesEverySceneAndHoldsForGood) {
  Load(scenes::Loader);
  Load(scenes::Game);
  BindAndGo<ShowSplashCommand>();
  Frames(10);
  // The loader goes as well, whereas the switch commands keep both it and the splash.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{scenes::Splash}));
  // Still zero after ten updates, with the splash long loaded, so commands placed after this one
  // do not run.
  EXPECT_EQ(AfterCommand::runs, 0);
}

TEST_F(ScenesTest, QuitAsksTheHostToStopWhateverTheReason) {
  injector.Bind<QuitFromApp>().ToSingle();
  binder.Bind<QuitFromApp>().To<QuitCommand>();
  // Binding the command must not ask for the quit by itself; only the dispatch does.
  EXPECT_FALSE(host->QuitRequested());
  injector.Get<QuitFromApp>()->Dispatch(true);
  EXPECT_TRUE(host->QuitRequested());
}

}  // namespace
}  // namespace mg::test
