// Boss fights in the running game: the menu's Play starts a run, wave 30 brings the mega boss
// through the game's own spawning, and the fight is the game module's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/blocks/BlockView.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/field/IEnemyField.h"
#include "board/signals/GamePayloads.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/IBossFightEvents.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IBossMoveProvider.h"
#include "core/windows/UiBuilder.h"
#include "modes/boss/BossDefeatedWindowOptions.h"
#include "platform/ui/widgets/Button.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "ui/menus/StartGameWindow.h"

namespace mg::test {
namespace {

class BossFightInGame : public Scenario {
 protected:
  /// From the menu's Play to a board holding only the mega boss of wave 30.
  void StartToBoss() {
    StartGame();
    ASSERT_TRUE(RunUntilGameStarted());
    Frame();
    auto builder = app->Context()->Get<UiBuilder>();
    auto open = builder->CurrentWindows();
    ASSERT_FALSE(open.empty());
    // The menu, under the note about ads closed early that stays over every screen.
    StartGameWindow* menu = nullptr;
    // More than one window can be open, so the menu is picked by its type and not by its position
    // in the list.
    for (const auto& window : open)
      if (auto* found = dynamic_cast<StartGameWindow*>(window.Get())) menu = found;
    ASSERT_NE(menu, nullptr);
    Transform* play = menu->transform().Find("Safe/Panel/Play");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->gameObject().GetComponent<Button>()->Click());
    Frame(0.5);

    Injector& injector = *app->Context();
    field = injector.Get<IEnemyField>();
    fight = injector.Get<IBossFightProvider>();
    // The listeners write plain strings into one list, so a test can check the order of the events
    // as well as their number.
    injector.Get<IBossFightEvents>()->OnDefeated().AddListener(listening, events, [](Events& e) { e.push_back("defeated"); });
    injector.Get<OpenBossDefeatedWindow>()->AddListener(
        listening, events, [](Events& e, const std::shared_ptr<BossDefeatedWindowOptions>& o) {
          e.push_back("window " + std::to_string(o->reward));
        });
    injector.Get<EnemyMoveEnd>()->AddListener(listening, ends, [](int& n, const EnemyMoveEndModel&) { ++n; });
    // Signals with a count of zero are left out, so "come" stands for at least one enemy getting
    // through.
    injector.Get<EnemiesComeSignal>()->AddListener(listening, events, [](Events& e, const EnemiesComeModel& m) {
      if (m.enemiesCome > 0) e.push_back("come");
    });
    // The first wave goes, so the boss's wave has the top row to itself.
    const IEnemyField::BlockList first = *field->Enemies();
    // The loop walks a copy of the list, so blocks leaving the field cannot disturb it, and
    // handles that no longer lead to a block are skipped.
    for (const auto& handle : first) {
      if (BlockBaseView* block = handle.Get()) block->Destroy(false);
    }
    Frame(1.5);
    // Whatever was recorded while the first wave was being cleared is dropped, so the tests see
    // only the events of the fight.
    events.clear();
    EnemySpawnInstructions wave;
    // The instructions carry a pointer to the field's own model, not a copy of it.
    wave.fieldModel = &field->GetFieldModel();
    wave.wave = 30;
    injector.Get<EnemySpawnSignal>()->Dispatch(wave);
    Frame(1.5);
    ASSERT_TRUE(fight->Active()) << "wave 30 brings the mega boss, which starts the fight";
    boss = fight->BossView();
    ASSERT_TRUE(boss.Valid());
  }
  /// The player ends a move; true once the enemies have moved.
  bool PlayTurn() {
    // The counter is read before the dispatch, so an end of move that arrives at once still
    // counts. The loop gives up after 1200 frames, and the result is then false.
    const int before = ends;
    app->Context()->Get<PlayerEndMove>()->Dispatch();
    for (int i = 0; i < 1200 && ends == before; ++i) Frame();
    Frame(0.2);
    return ends > before;
  }
  int Gems() const {
    int gems = 0;
    // A dynamic_cast of a null pointer gives null, so a handle without a block adds nothing to the
    // count.
    for (const auto& handle : *field->Enemies()) gems += dynamic_cast<CurrencyBlockView*>(handle.Get()) ? 1 : 0;
    return gems;
  }

  using Events = std::vector<std::string>;
  std::shared_ptr<IEnemyField> field;
  std::shared_ptr<IBossFightProvider> fight;
  Handle<BlockBaseView> boss;
  Events events;
  int ends = 0;
  // Declared last and so destroyed first, before the list and the counter that the listeners write
  // to.
  Lifetime listening;
};

TEST_F(BossFightInGame, ABossBroughtDownMidWayPaysItsGemsAndOpensItsWindow) {
  StartToBoss();
  const std::vector<glm::ivec2> way = app->Context()->Get<IBossMoveProvider>()->Waypoints();
  ASSERT_GE(way.size(), 7u);
  for (int turn = 0; turn < 2; ++turn) {
    ASSERT_TRUE(PlayTurn());
    ASSERT_TRUE(boss.Valid());
    // The first waypoint is the starting cell: after turn 0 the boss stands on way[1], after turn
    // 1 on way[2].
    EXPECT_EQ(boss->CellPosition, way[std::size_t(turn + 1)]) << "the boss keeps to its drawn way";
    EXPECT_EQ(field->Enemies()->size(), 1u) << "no wave comes in during the fight";
  }
  EXPECT_EQ(fight->BossFightWave(), 2);
  auto* block = dynamic_cast<BlockView*>(boss.Get());
  ASSERT_NE(block, nullptr);
  // Damage equal to the remaining hit points brings the boss down in one blow, with the fight only
  // two turns old.
  block->ReceiveDamage(block->Hp());
  Frame(1.5);
  EXPECT_FALSE(fight->Active());
  EXPECT_GE(Gems(), 14);
  // Comparing the whole list fixes the order, the window before the defeat, and also shows that no
  // enemy came through.
  EXPECT_EQ(events, (Events{"window 15", "defeated"}));
  // One more turn after the fight shows that the reward window is not opened a second time.
  ASSERT_TRUE(PlayTurn());
  EXPECT_EQ(std::count(events.begin(), events.end(), "window 15"), 1);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

TEST_F(BossFightInGame, ABossLeftStandingWalksIntoTheDefenceUnpaid) {
  StartToBoss();
  int turns = 0;
  // The number of turns depends on the boss's way, so the loop waits for the event itself; the
  // limit of 60 keeps a boss that never arrives from hanging the test.
  while (std::find(events.begin(), events.end(), "come") == events.end()) {
    ASSERT_TRUE(PlayTurn());
    ASSERT_LT(++turns, 60) << "the boss reaches the defence";
  }
  EXPECT_GE(turns, 6) << "six rows to walk down at least";
  EXPECT_EQ(Gems(), 0);
  // The fight can end without a victory: neither the reward window nor the defeat event may appear
  // when the boss gets through.
  EXPECT_EQ(std::count(events.begin(), events.end(), "window 15"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "defeated"), 0);
}

}  // namespace
}  // namespace mg::test
