// The end of an Endless run in the whole application, through the windows' buttons: blocks
// come through and the last-chance window opens; declining opens the game over with the
// run's results, whose Restart starts a new run and whose Home goes back to the start window;
// a revive paid in gems goes on with the run.
#include <gtest/gtest.h>

#include <string>

#include "board/signals/GameSignals.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IWallet.h"
#include "core/windows/UiBuilder.h"
#include "core/windows/UiRoot.h"
#include "platform/ui/widgets/Button.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "ui/endgame/LastChanceWindow.h"
#include "ui/endgame/RestartEndlessModeWindow.h"
#include "ui/menus/StartGameWindow.h"

namespace mg::test {
namespace {

class Endgame : public Scenario {
 protected:
  Injector& Context() { return *app->Context(); }
  // Gives null when no window of the type is open, and the last one in the list when there are
  // several. The builder must be set first, which PlayToTheLastChance does.
  template <typename T>
  T* Open() const {
    T* found = nullptr;
    for (const auto& open : builder->CurrentWindows())
      if (auto* window = dynamic_cast<T*>(open.Get())) found = window;
    return found;
  }
  template <typename T>
  int CountOpen() const {
    int count = 0;
    for (const auto& open : builder->CurrentWindows()) count += dynamic_cast<T*>(open.Get()) != nullptr ? 1 : 0;
    return count;
  }
  // Time is counted in sixtieths of a second, so Frames(0.5) runs about 30 frames.
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
  }
  // False covers a missing path, a button hidden by itself or by a parent, an object without a
  // Button and a click that was not accepted, so a test can only press what is active on screen.
  bool Press(Window<>& window, const std::string& path) {
    Transform* found = window.transform().Find(path);
    if (found == nullptr || !found->gameObject().ActiveInHierarchy()) return false;
    auto* button = found->gameObject().GetComponent<Button>();
    return button != nullptr && button->Click();
  }
  /// From the start window's Play to the last chance, ending every move without moving a
  /// defender, so the blocks come through.
  void PlayToTheLastChance() {
    StartGame();
    ASSERT_TRUE(RunUntilGameStarted());
    Frame();
    builder = Context().Get<UiBuilder>();
    ASSERT_NE(Open<StartGameWindow>(), nullptr);
    ASSERT_TRUE(Press(*Open<StartGameWindow>(), "Safe/Panel/Play"));
    Frames(0.5);
    for (int turn = 0; turn < 40 && Open<LastChanceWindow>() == nullptr; ++turn) {
      // The wave is read before the move ends, because its change is the sign that the enemies
      // have moved and the turn is back with the player.
      const int wave = Context().Get<IEndlessModeInfo>()->Wave();
      Context().Get<PlayerEndMove>()->Dispatch();
      // Two ways out besides the frame limit: the window opens in the middle of a move, or the
      // wave number changes. Checking for the window here keeps another move from being ended
      // under it.
      for (int i = 0; i < 3000 && Open<LastChanceWindow>() == nullptr; ++i) {
        Frame();
        if (Context().Get<IEndlessModeInfo>()->Wave() != wave) break;
      }
      Frames(0.5);
    }
    ASSERT_NE(Open<LastChanceWindow>(), nullptr) << "with nobody placing defenders, blocks come through";
  }

  std::shared_ptr<UiBuilder> builder;
};

TEST_F(Endgame, DecliningTheLastChanceShowsTheRunsResultsAndRestartStartsANewRun) {
  PlayToTheLastChance();
  LastChanceWindow* last = Open<LastChanceWindow>();
  EXPECT_EQ(last->GetComponentInParent<UiRoot>()->Type(), UiRootType::Local);
  EXPECT_EQ(last->Price(), 25) << "the packaged first price";
  // Noted before declining, as the game over must show the wave the run had reached.
  const int wave = Context().Get<IEndlessModeInfo>()->Wave();
  // The skip button becomes active only after this delay, and Press refuses an inactive one.
  Frames(last->skipButtonActiveTime);
  ASSERT_TRUE(Press(*last, "Panel/Skip"));
  Frames(1);

  // The windows are looked up again by type from here on, since the press should have closed the
  // one that last points to.
  EXPECT_EQ(CountOpen<LastChanceWindow>(), 0);
  ASSERT_EQ(CountOpen<RestartEndlessModeWindow>(), 1);
  RestartEndlessModeWindow* over = Open<RestartEndlessModeWindow>();
  ASSERT_TRUE(over->Options);
  EXPECT_EQ(over->Options->score, wave);
  // One tile for each decimal digit: wave 7 needs one tile, wave 12 needs two.
  EXPECT_EQ(over->DigitTiles(), int(std::to_string(wave).size()));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);

  ASSERT_TRUE(Press(*over, "Panel/Restart"));
  Frames(1);
  EXPECT_EQ(CountOpen<RestartEndlessModeWindow>(), 0);
  EXPECT_EQ(Context().Get<IEndlessModeInfo>()->Wave(), 1);
  // The restart counts as a second attempt although the wave goes back to 1.
  EXPECT_EQ(Context().Get<IEndlessModeInfo>()->CurrentAttempt(), 2);
}

TEST_F(Endgame, HomeFromTheGameOverGoesBackToTheStartWindow) {
  PlayToTheLastChance();
  // Untouched, the countdown declines by itself.
  Frames(Open<LastChanceWindow>()->duration + 1);
  RestartEndlessModeWindow* over = Open<RestartEndlessModeWindow>();
  ASSERT_NE(over, nullptr);
  ASSERT_TRUE(Press(*over, "Panel/Home"));
  Frames(1);
  EXPECT_EQ(CountOpen<RestartEndlessModeWindow>(), 0);
  // Exactly one start window: going home must not stack a second one on top of another.
  EXPECT_EQ(CountOpen<StartGameWindow>(), 1);
}

TEST_F(Endgame, ARevivePaidInGemsGoesOnWithTheRun) {
  PlayToTheLastChance();
  auto wallet = Context().Get<IWallet>();
  // The balance is read before the purchase, so the check below measures the price paid and does
  // not depend on how much a new player is given.
  const double gems = static_cast<double>(wallet->GetAmountOf(Stars::Instance()));
  LastChanceWindow* last = Open<LastChanceWindow>();
  ASSERT_GE(gems, last->Price()) << "a new player can pay the first revive";
  ASSERT_TRUE(Press(*last, "Panel/Buy"));
  Frames(1);
  EXPECT_EQ(static_cast<double>(wallet->GetAmountOf(Stars::Instance())), gems - 25);
  EXPECT_EQ(CountOpen<LastChanceWindow>(), 0);
  EXPECT_EQ(CountOpen<RestartEndlessModeWindow>(), 0);
  // This counter goes up for a revive paid in gems too, whatever its name suggests.
  EXPECT_EQ(Context().Get<IEndlessModeInfo>()->RewindsMadeAd(), 1);
  EXPECT_EQ(Context().Get<IEndlessModeInfo>()->EnemiesCome(), 0) << "rewound";
}

}  // namespace
}  // namespace mg::test
