// The windows the game carries for its levels and features: the level restart prompt (its
// progress rounded up, StartGame once) and the feature pop-up a routine waits on until it
// closes.
#include <gtest/gtest.h>

#include "EndgameFixture.h"
#include "modes/session/IGameManager.h"
#include "platform/async/Routine.h"
#include "platform/ui/widgets/Text.h"
#include "ui/endgame/EndlessModeFeatureUnlockedPopUp.h"
#include "ui/endgame/RestartGameWindow.h"

namespace mg::test {
namespace {

// Counts `RestartGame` and ignores every other request, so the test sees exactly the restarts the
// window asked for.
class Restarts final : public IGameManager {
 public:
  void StartDailyChallenge(std::shared_ptr<const DailyChallengeModeData>) override {}
  void StartEndlessMode() override {}
  void HeadStart(const HeadStartData&) override {}
  void RestartGame() override { ++restarts; }
  int AdsWatched() const override { return 0; }
  int InterstitialAdsWatched() const override { return 0; }
  void RestartDailyChallenge(std::shared_ptr<const DailyChallengeModeData>) override {}
  int restarts = 0;
};

class CarriedWindows : public EndgameWindows {
 protected:
  // Bound by reference as the interface, so the window calls this very object and the test can
  // read its count.
  CarriedWindows() { injector.Bind<IGameManager>().ToValue(static_cast<IGameManager&>(game)); }
  Restarts game;
};

TEST_F(CarriedWindows, TheRestartPromptShowsTheProgressRoundedUpAndRestartsOnce) {
  const struct {
    float progress;
    // 0.621 gives 62.1 and rounds up to 63. The 0.62 case guards the arithmetic: the float lies
    // slightly above 0.62, so a product taken in double would be about 62.0000005 and round up to
    // 63, while in float it comes out as exactly 62.
    const char* shown;
  } cases[] = {{0.0f, "0%"}, {0.621f, "63%"}, {0.62f, "62%"}, {0.999f, "100%"}, {1.0f, "100%"}};
  for (const auto& c : cases) {
    auto options = std::make_shared<RestartGameWindowOptions>();
    options->progress = c.progress;
    Handle<RestartGameWindow> window = builder->CreateWindow<RestartGameWindow>(UiRootType::Local, options);
    ASSERT_TRUE(window.Valid());
    // The format has to be set before `Prepare`, which writes the text; no frame runs between that
    // call and the check.
    window->progressTextFormat = "{0}%";
    window->Prepare();
    EXPECT_EQ(window->progressText->GetText(), c.shown) << c.progress;
    window->Close();
    Run(0.5);
  }

  Handle<RestartGameWindow> window = builder->CreateWindow<RestartGameWindow>(UiRootType::Local);
  ASSERT_TRUE(window.Valid());
  Step();
  ASSERT_TRUE(Press(*window, "Panel/Again"));
  // The press has already started the game. This second call, made while the window is closing,
  // must not count again.
  window->StartGame();
  EXPECT_EQ(game.restarts, 1);
  EXPECT_TRUE(window->IsClosing());
}

// The flag turns true only when the wait ends. Both pointers are used across the suspension, so
// what they point to must live until then.
Routine WaitOn(EndlessModeFeatureUnlockedPopUp* popUp, bool* over) {
  co_await popUp->WaitForClose();
  *over = true;
}

TEST_F(CarriedWindows, TheFeaturePopUpHoldsItsWaiterUntilItsButtonClosesIt) {
  GameObject& object = host->Scenes().Instantiate("UI/EndlessModeFeatureUnlockedPopUp");
  auto* popUp = object.GetComponent<EndlessModeFeatureUnlockedPopUp>();
  ASSERT_NE(popUp, nullptr);
  // The raw pointer is useless once the pop-up is destroyed; the handle can still be asked.
  const Handle<EndlessModeFeatureUnlockedPopUp> handle(popUp);
  int stopped = 0;
  popUp->stopAction = [&stopped] { ++stopped; };
  bool over = false;
  // Not tied to the pop-up's lifetime, so destroying the pop-up does not by itself drop the
  // waiting routine.
  host->Routines().Start(LifetimeWatch::Forever(), WaitOn(popUp, &over));
  Run(1);
  EXPECT_FALSE(over);

  Transform* close = object.transform().Find("Panel/Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->gameObject().GetComponent<Button>()->Click());
  // A second close before the next frame; `stopAction` must still run only once.
  popUp->Close();
  Run(0.1);
  EXPECT_TRUE(over);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(handle.Valid()) << "the pop-up is gone";
}

}  // namespace
}  // namespace mg::test
