// The game module in the running application: one board behind its three services, the
// place hint on its signal, and the simple player of --autoplay playing turns through the
// real input path.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "app/GameInstaller.h"
#include "app/autoplay/AutoPlaySession.h"
#include "board/field/FieldLogicComponent.h"
#include "board/field/IDefenceField.h"
#include "board/field/IDefenderSpawnProvider.h"
#include "board/field/IEnemyField.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/TutorialConfig.h"
#include "core/windows/UiBuilder.h"
#include "platform/input/Input.h"
#include "platform/lifetime/Lifetime.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "ui/hints/PlaceHintWindow.h"

namespace mg::test {
namespace {

// Gives the tests the running game's container and a way into a started run, with the autoplay
// session doing the tapping.
class GameModule : public Scenario {
 protected:
  Injector& Context() { return *app->Context(); }
  /// Starts the game and plays the menu's Play through the autoplay session's first taps.
  void StartRun() {
    StartGame();
    ASSERT_TRUE(RunUntilGameStarted());
    // Seed 1 and zero turns: the session is wanted here only for the taps that lead through the
    // menu.
    AutoPlaySession session(1, 0, std::chrono::steady_clock::now());
    // Placeholders exist once the board is laid out, which marks the run as started. The session
    // acts before each frame so that its input is handled in that frame, and 600 frames is the
    // limit if Play has no effect.
    for (int i = 0; i < 600 && Context().Get<IDefenceField>()->GetAllPlaceholders().empty(); ++i) {
      session.BeforeFrame(*app, *host);
      Frame();
    }
    ASSERT_FALSE(Context().Get<IDefenceField>()->GetAllPlaceholders().empty()) << "Play started no run";
    Frame(0.5);
  }
  int OpenHints() {
    int open = 0;
    for (const auto& window : Context().Get<UiBuilder>()->CurrentWindows())
      open += dynamic_cast<PlaceHintWindow*>(window.Get()) != nullptr ? 1 : 0;
    return open;
  }
};

// The three services are fetched through different interfaces, so each pointer is cast back to the
// concrete field and those are compared. Three separate boards would pass the null check but fail
// the equality.
TEST_F(GameModule, OneBoardServesTheEnemyFieldTheDefenceFieldAndTheSpawnSlot) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  auto enemies = Context().Get<IEnemyField>();
  auto defence = Context().Get<IDefenceField>();
  auto spawn = Context().Get<IDefenderSpawnProvider>();
  auto* field = dynamic_cast<FieldLogicComponent*>(enemies.get());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(dynamic_cast<FieldLogicComponent*>(defence.get()), field);
  EXPECT_EQ(dynamic_cast<FieldLogicComponent*>(spawn.get()), field);
  EXPECT_NE(field->GO(), nullptr) << "the game scene's start built the board object";

  GameInstaller installer;
  // Reading the property twice must give two objects; a cached initializer would compare equal.
  EXPECT_NE(installer.LogicInitializer(), installer.LogicInitializer()) << "a new initializer each read";
}

TEST_F(GameModule, ThePlaceHintOpensOverTheSpawnSlotBelowItsLastTurnAndGoesAtTheNextTouch) {
  StartRun();
  auto config = Context().Get<TutorialConfig>();
  // The container hands out the configuration the game itself uses, so the change counts for the
  // next signal. Wave 1 is below 3, and the hint opens.
  config->PlaceHint.MaxTurnToShow = 3;  // the run is on its first wave
  Context().Get<ShowPlaceHintSignal>()->Dispatch();
  Frame(0.5);
  ASSERT_EQ(OpenHints(), 1);
  // Press and release are fed with a frame between them, so the game sees them as two separate
  // events of one touch.
  host->GetInput().FeedPointer({0, PointerPhase::Down, {10, 10}, clock.UnscaledTime()});
  Frame();
  host->GetInput().FeedPointer({0, PointerPhase::Up, {10, 10}, clock.UnscaledTime()});
  Frame(0.5);
  EXPECT_EQ(OpenHints(), 0);

  // The limit is exclusive: 1 is not below 1, so the same signal now opens nothing.
  config->PlaceHint.MaxTurnToShow = 1;  // a score of 1 is no longer below it
  Context().Get<ShowPlaceHintSignal>()->Dispatch();
  Frame(0.5);
  EXPECT_EQ(OpenHints(), 0);
}

TEST_F(GameModule, TheSimplePlayerPlaysTurnsThroughTheInputPathAndTellsTheRunInOneLine) {
  StartGame();
  ASSERT_TRUE(RunUntilGameStarted());
  // Seed 5 and three turns, both of which show up again in the summary line. The time given is the
  // session's starting point on the real clock.
  AutoPlaySession session(5, 3, std::chrono::steady_clock::now());
  int moves = 0;
  // Declared after moves and so destroyed before it; the listener is gone before the counter it
  // writes to.
  Lifetime listening;
  Context().Get<PlayerEndMove>()->AddListener(listening, moves, +[](int& count) { ++count; });
  std::int64_t updates = 0;
  // Ends when the session reports it is done; the limit keeps a stuck session from running for
  // ever and is caught by the check below.
  for (; updates < 20000 && !session.Done(); ++updates) {
    session.BeforeFrame(*app, *host);
    Frame();
  }
  ASSERT_TRUE(session.Done());
  // Kept in a named variable because the match results point into this string and are read further
  // down.
  const std::string line = session.Summary(*app, updates);
  std::smatch found;
  // The whole line must match, not just a part of it. The groups are 1 for turn, 2 for turns, 3
  // for wave and 4 for the outcome.
  ASSERT_TRUE(std::regex_match(line, found,
                               std::regex("summary: seed=5 turn=(\\d+) turns=(\\d+) wave=(\\d+) score=\\d+ best=\\d+ "
                                          "gems=\\d+ saves=\\d+ outcome=(over|playing) updates=\\d+ "
                                          "wall_ms=\\d+ turns_per_s=\\d+")))
      << line;
  const int turns = std::stoi(found[2]);
  EXPECT_EQ(moves, turns) << "every turn came from a move the drag input made";
  // A run that was lost may have ended before its third turn, so the exact numbers hold only while
  // it is still playing: 3 turns from wave 1 give wave 4.
  if (found[4] == "playing") {
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(std::stoi(found[3]), turns + 1) << "each turn brought the next wave";
  }
}

}  // namespace
}  // namespace mg::test
