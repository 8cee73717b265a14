// The Endless HUD in the whole game: it opens as a run starts, follows the waves, and goes
// when the run is left.
#include <gtest/gtest.h>

#include <string>

#include "board/signals/GameSignals.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/windows/UiBuilder.h"
#include "modes/session/IGameManager.h"
#include "platform/ui/widgets/Text.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "ui/hud/EndlessModeHUDWindow.h"
#include "ui/menus/StartGameWindow.h"

namespace mg::test {
namespace {

// Reads the open windows and the mode's state from the running game's container on every call, so
// nothing is held across a window closing or opening.
class HudScenario : public Scenario {
 protected:
  Injector& Context() { return *app->Context(); }
  // Gives the first open window of the type, or null when there is none.
  template <typename T>
  T* FindOpen() {
    for (const auto& open : Context().Get<UiBuilder>()->CurrentWindows())
      if (auto* window = dynamic_cast<T*>(open.Get())) return window;
    return nullptr;
  }
  template <typename T>
  int CountOpen() {
    int count = 0;
    for (const auto& open : Context().Get<UiBuilder>()->CurrentWindows()) count += dynamic_cast<T*>(open.Get()) ? 1 : 0;
    return count;
  }
  // Needs the HUD to be open; the tests check its count before they ask for the label.
  std::string ScoreLabel() {
    Transform* label = FindOpen<EndlessModeHUDWindow>()->transform().Find("Safe/ScoreCard/Score");
    return label->gameObject().GetComponent<Text>()->GetText();
  }
  void Turn() {
    // Noted before the signal, because the change from this value is what shows that the turn is
    // over.
    const int wave = Context().Get<IEndlessModeInfo>()->Wave();
    Context().Get<PlayerEndMove>()->Dispatch();
    // Waits for the next wave, for at most 3000 frames. The 120 frames after it let the board and
    // the label settle before anything is read.
    for (int i = 0; i < 3000 && Context().Get<IEndlessModeInfo>()->Wave() == wave; ++i) Frame();
    for (int i = 0; i < 120; ++i) Frame();
  }
};

TEST_F(HudScenario, OpensWithTheRunFollowsItsWavesAndClosesWhenTheRunIsLeft) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  Frame();
  EXPECT_EQ(CountOpen<EndlessModeHUDWindow>(), 0);

  // Play, as the player presses it: the menu starts the run and closes.
  ASSERT_NE(FindOpen<StartGameWindow>(), nullptr);
  // Calls what the Play button leads to, without a click through the input.
  FindOpen<StartGameWindow>()->StartEndlessMode();
  for (int i = 0; i < 60; ++i) Frame();
  ASSERT_EQ(CountOpen<EndlessModeHUDWindow>(), 1);
  EXPECT_EQ(ScoreLabel(), std::to_string(Context().Get<IEndlessModeInfo>()->Score()));

  Turn();
  Turn();
  // Still exactly one: the turns must neither close the HUD nor open a second.
  ASSERT_EQ(CountOpen<EndlessModeHUDWindow>(), 1);
  // The run starts on wave 1 and each turn adds one, so two turns make 3. Had a wait in Turn run
  // out, the score would stay lower and fail here.
  EXPECT_GE(Context().Get<IEndlessModeInfo>()->Score(), 3);
  EXPECT_EQ(ScoreLabel(), std::to_string(Context().Get<IEndlessModeInfo>()->Score()));

  LeaveGameData leave;
  // Tells the game where to take the player, which is why the menu must be open again at the end.
  leave.ArgType = LeaveGameArgs::StartGameWindow;
  Context().Get<LeaveGameSignal>()->Dispatch(leave);
  Frame(1);
  EXPECT_EQ(CountOpen<EndlessModeHUDWindow>(), 0);
  EXPECT_EQ(CountOpen<StartGameWindow>(), 1);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

}  // namespace
}  // namespace mg::test
