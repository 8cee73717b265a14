// The boss fight on the real board: the field, the block factory and the turn's commands of
// TurnBoard, with the real fight provider bound in place of the board tests' stand-in.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/blocks/CurrencyBlockView.h"
#include "modes/boss/BossDefeatedWindowOptions.h"
#include "modes/boss/BossFightProvider.h"
#include "platform/random/RandomSource.h"
#include "platform/reflect/JsonReflect.h"
#include "tests/scenarios/TurnBoard.h"

namespace mg::test {
namespace {

using enum BossMoveDirection;
using Cells = std::vector<glm::ivec2>;

// Binds a real fight provider into the board's container under three interfaces and writes the
// window and fight signals into one log in the order they fire, so a test can compare their order
// as well as their presence.
class BossFight : public ::testing::Test {
 protected:
  using Log = std::vector<std::string>;
  BossFight() {
    Injector& injector = level.injector;
    injector.Bind<IRandomSource>().ToValue(random);
    injector.Bind<OpenBossDefeatedWindow>().ToValue(window);
    // The first two values come back in the log as "window 25 x3". Several tests match that text,
    // so a change here has to be made there too.
    rewards.BossDefeatedRewards = {25, 3, true, 0};
    injector.Bind<InGameRewardsConfig>().ToValue(rewards);
    // The board has its own bindings for these two interfaces, so they are removed before the real
    // provider takes their place. Everything the provider may ask for is bound before
    // Inject(fight) resolves it.
    injector.Unbind<IBossMoveProvider>();
    injector.Unbind<IBossFightProvider>();
    injector.Bind<IBossMoveProvider, IBossFightProvider, IBossFightEvents>().ToValue(fight);
    injector.Inject(fight);
    window.AddListener(listening, log, [](Log& l, const std::shared_ptr<BossDefeatedWindowOptions>& options) {
      l.push_back("window " + std::to_string(options->reward) + " x" + std::to_string(options->adMultiplier));
    });
    fight.OnActivated().AddListener(listening, log, [](Log& l) { l.push_back("activated"); });
    fight.OnDeactivated().AddListener(listening, log, [](Log& l) { l.push_back("deactivated"); });
    fight.OnDefeated().AddListener(listening, log, [](Log& l) { l.push_back("defeated"); });
  }

  /// A saved fight on the board: its mega boss at `cell`, reloaded as a resumed run does.
  BlockView& Resume(glm::ivec2 cell, std::vector<BossMoveDirection> way, int turnsPlayed = 0) {
    BossFightSave save;
    save.BossFightWave = turnsPlayed;
    save.Way = std::move(way);
    save.BossSpawnX = cell.x;
    save.BossSpawnY = cell.y;
    // Loading the save restores the way and the boss turn count but starts nothing. The fight
    // becomes active when level.Load() brings the mega boss back, so the save has to be in place
    // before the board is reloaded.
    fight.Load(&save);
    level.MegaBoss(cell, 1000);
    level.Load();
    return level.At(cell);
  }

  /// The gem blocks on the field, by row.
  std::vector<int> GemRows() {
    // Holds one entry per gem block, so a full row of seven gives its number seven times. Sorting
    // makes the result independent of the order in which the field keeps its blocks.
    std::vector<int> rows;
    for (const auto& handle : *level.field.Enemies()) {
      if (const auto* gem = dynamic_cast<const CurrencyBlockView*>(handle.Get())) rows.push_back(gem->CellPosition.y);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  TurnBoard level{60};
  RandomSource random{11};
  OpenBossDefeatedWindow window;
  InGameRewardsConfig rewards;
  BossFightProvider fight;
  Log log;
  // Declared last and therefore destroyed first, while the log and the signals that its listeners
  // use still exist.
  Lifetime listening;
};

TEST(BossWay, CellsFollowTheWayAndGoOnDownToTheBottomRow) {
  struct Case {
    const char* what;
    glm::ivec2 start;
    std::vector<BossMoveDirection> way;
    Cells cells;
  };
  // Down lowers y by one, Left and Right change x by one, and row 0 is the last. In the first case
  // the start and four steps give five cells down to row 3, and the straight tail adds rows 2, 1
  // and 0, which makes eight.
  const Case cases[] = {
      {"a way ending on row 3 goes on straight down", {2, 6}, {Down, Right, Down, Down}, {{2, 6}, {2, 5}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}},
      {"a step below row 0 ends the cells before it", {2, 1}, {Down, Left, Down, Right}, {{2, 1}, {2, 0}, {1, 0}}},
      {"an empty way walks straight down", {5, 2}, {}, {{5, 2}, {5, 1}, {5, 0}}},
      {"a way ending on row 0 stops there", {0, 1}, {Right, Down, Right}, {{0, 1}, {1, 1}, {1, 0}, {2, 0}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BossFightProvider::WayCells(c.start, c.way), c.cells) << c.what;
  }
}

TEST_F(BossFight, ANewFightMakesAWayOfTheGivenLengthFromTheBossCell) {
  Handle<BlockView> boss = level.factory.LoadMegaBoss(1000, 1000, {3, 6});
  // The last argument is the number of steps to draw. All 12 are kept in Way(), but Waypoints()
  // may hold another number of cells, because the walk is cut at row 0 or carried on down to it.
  fight.Activate(boss, false, 12);
  ASSERT_TRUE(fight.Active());
  EXPECT_EQ(fight.BossView().Get(), boss.Get());
  EXPECT_EQ(fight.BossSpawnPosition(), glm::ivec2(3, 6));
  EXPECT_EQ(fight.Way().size(), 12u);
  EXPECT_EQ(fight.Waypoints(), BossFightProvider::WayCells({3, 6}, fight.Way()));
  for (const glm::ivec2& cell : fight.Waypoints()) {
    EXPECT_TRUE(cell.x >= 0 && cell.x < 7 && cell.y >= 0 && cell.y <= 6) << cell.x << "," << cell.y;
  }
  EXPECT_EQ(fight.Waypoints().back().y, 0) << "the drawn way reaches the defence";
  EXPECT_EQ(fight.BossFightWave(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"activated"}));
}

TEST_F(BossFight, AMissingBossStartsNoFight) {
  // An empty handle stands for the missing boss. No signal may go out either, or listeners would
  // react to a fight that has no boss.
  fight.Activate({}, false, 12);
  EXPECT_FALSE(fight.Active());
  EXPECT_TRUE(log.empty());
}

TEST_F(BossFight, MovesFollowTheWayAndRewindsUndoItsLastSteps) {
  Resume({3, 6}, {Down, Left, Down, Right});
  // The boss turn count is the index of the step to take: 0 gives the first Down, 1 the Left and 3
  // the final Right. With four steps, 4 is already past the end and falls back to Down.
  const auto move = [this](int wave) {
    fight.SetBossFightWave(wave);
    return fight.GetCurrentMove();
  };
  EXPECT_EQ(move(0), glm::ivec2(0, -1));
  EXPECT_EQ(move(1), glm::ivec2(-1, 0));
  EXPECT_EQ(move(3), glm::ivec2(1, 0));
  EXPECT_EQ(move(4), glm::ivec2(0, -1)) << "past the way's end the boss walks down";

  // Three boss turns played, then a rewind as the mode sets it: two turns back.
  fight.SetBossFightWave(1);
  // The undone step has the index wave + rewind actions - 1 - argument, and its direction is
  // reversed. With wave 1 and two actions, argument 0 gives index 2, argument 2 gives index 0, and
  // argument 3 gives -1, which lies outside the way.
  fight.SetRewindActions(2);
  EXPECT_EQ(fight.GetRewindMove(0), glm::ivec2(0, 1)) << "undoes the third step (Down)";
  EXPECT_EQ(fight.GetRewindMove(1), glm::ivec2(1, 0)) << "undoes the second step (Left)";
  EXPECT_EQ(fight.GetRewindMove(2), glm::ivec2(0, 1)) << "undoes the first step (Down)";
  EXPECT_EQ(fight.GetRewindMove(3), glm::ivec2(0, 1)) << "outside the way: one row up";
  fight.SetBossFightWave(5);
  EXPECT_EQ(fight.GetRewindMove(0), glm::ivec2(0, 1)) << "beyond the way's end: one row up";
}

TEST_F(BossFight, TheSavedFightComesBackWithItsBossAndWalksOnFromWhereItWas) {
  BlockView& boss = Resume({3, 6}, {Down, Left, Left, Down, Right}, 2);
  ASSERT_TRUE(fight.Active()) << "the reloaded mega boss resumes the fight";
  EXPECT_EQ(fight.BossView().Get(), &boss);
  EXPECT_EQ(fight.BossFightWave(), 2);
  EXPECT_EQ(fight.Way(), (std::vector<BossMoveDirection>{Down, Left, Left, Down, Right}));
  // The mode counts a boss turn after each moved turn; the boss takes the way's next step.
  const Cells expected = {{2, 6}, {2, 5}, {3, 5}, {3, 4}};
  // Two boss turns are already played, so the first Down and Left are skipped. From {3, 6} the
  // steps Left, Down and Right lead to {2, 6}, {2, 5} and {3, 5}; the way is then used up and the
  // boss goes down to {3, 4}.
  for (const glm::ivec2& cell : expected) {
    level.ends.clear();
    level.Fire();
    ASSERT_TRUE(level.RunUntilMoveEnd());
    // The provider does not advance its own count during a turn. Without this line the boss would
    // take the same step again.
    fight.SetBossFightWave(fight.BossFightWave() + 1);
    EXPECT_EQ(boss.CellPosition, cell);
  }
}

TEST_F(BossFight, SavesAndLoadsTheFightWithoutStartingIt) {
  Handle<BlockView> boss = level.factory.LoadMegaBoss(1000, 1000, {4, 6});
  fight.Activate(boss, false, 8);
  fight.SetBossFightWave(3);
  const BossFightSave live = fight.GetSave(false);
  EXPECT_EQ(live.BossFightWave, 3);
  EXPECT_EQ(live.Way, fight.Way());
  EXPECT_EQ(glm::ivec2(live.BossSpawnX, live.BossSpawnY), glm::ivec2(4, 6));

  // The flag only chooses what is returned. The fight itself keeps its way, which is compared with
  // the loaded one further down.
  const BossFightSave reset = fight.GetSave(true);
  EXPECT_EQ(reset, BossFightSave{});
  EXPECT_FALSE(WriteJson(reset).contains("Way")) << "a reset fight stores no way";
  const Json stored = WriteJson(live);
  EXPECT_EQ(stored["Way"].size(), 8u);
  EXPECT_TRUE(stored["Way"][0].is_string()) << "directions by name";

  BossFightProvider later;
  level.injector.Inject(later);
  BossFightSave read;
  ASSERT_TRUE(ReadJson(stored, read).Ok());
  later.Load(&read);
  EXPECT_FALSE(later.Active()) << "only the reloaded boss resumes the fight";
  EXPECT_EQ(later.Way(), fight.Way());
  EXPECT_EQ(later.BossFightWave(), 3);
  EXPECT_EQ(later.Waypoints(), fight.Waypoints());

  BossFightSave noWay = live;
  // A save without a way has to empty the eight steps loaded just before, not keep them. The
  // waypoints then run straight down from row 6, seven cells in all.
  noWay.Way.reset();
  later.Load(&noWay);
  EXPECT_TRUE(later.Way().empty());
  EXPECT_EQ(later.BossFightWave(), 3);
  EXPECT_EQ(later.Waypoints(), (Cells{{4, 6}, {4, 5}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}}));
  BossFightSave offField = live;
  // The column is raised from -4 to 0, the row lowered to 6 and the negative count raised to 0. If
  // the row were kept, the tail down to row 0 would need a billion cells; the size limit below
  // allows the start, eight steps and one field height.
  offField.BossSpawnX = -4;
  offField.BossSpawnY = 1000000000;
  offField.BossFightWave = -3;
  later.Load(&offField);
  EXPECT_EQ(later.BossSpawnPosition(), glm::ivec2(0, 6)) << "a stored cell is kept to the field";
  EXPECT_EQ(later.BossFightWave(), 0);
  EXPECT_EQ(later.Waypoints().front(), glm::ivec2(0, 6));
  EXPECT_LE(later.Waypoints().size(), 1 + 8 + 7u);
  later.Load(nullptr);
  EXPECT_TRUE(later.Way().empty());
  EXPECT_EQ(later.BossFightWave(), 0);
  EXPECT_EQ(later.BossSpawnPosition(), glm::ivec2(0, 0));
}

TEST_F(BossFight, ADestroyedBossPaysGemRowsAroundItsRowAndOpensTheWindow) {
  struct Case {
    int row;
    std::vector<int> gemRows;
  };
  // Three rows of seven gems are centred on the boss's row, and rows below 0 are dropped, which
  // leaves 14 gems for row 0. A boss on row 6 gets rows 3 to 5, so there the middle row is 4.
  const Case cases[] = {
      {6, {3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5}},
      {2, {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3}},
      {0, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TurnBoard& board = level;
    // Each case needs an empty field and snapshot, or gems left by the case before would be
    // counted again.
    board.field.BuildLevel(board.layout);
    board.snapshot = {};
    log.clear();
    BlockView& boss = Resume({3, c.row}, {Down, Down});
    log.clear();
    boss.Destroy(false);
    EXPECT_FALSE(fight.Active());
    EXPECT_FALSE(fight.BossView().Valid());
    EXPECT_TRUE(fight.Way().empty());
    EXPECT_EQ(GemRows(), c.gemRows);
    // Both entries are there before any time has passed: the fight ends first and the window opens
    // second. The defeat is still missing and arrives only after the wait below.
    EXPECT_EQ(log, (std::vector<std::string>{"deactivated", "window 25 x3"}));
    board.board.Seconds(1.1);
    EXPECT_EQ(log.back(), "defeated");
  }
}

TEST_F(BossFight, TheDefeatIsToldAfterOneSecondOfRealTimeWhateverTheTimeScale) {
  BlockView& boss = Resume({3, 5}, {Down});
  level.board.clock.SetTimeScale(0);
  boss.Destroy(false);
  log.clear();
  // The board's clock counts game time, which stands still: step real updates of 1/60 s.
  for (int i = 0; i < 54; ++i) level.board.Frame();
  EXPECT_TRUE(log.empty());
  // The first 54 frames make 0.9 s and these bring the total to 1.1 s, so the one second mark is
  // crossed with 0.1 s to spare on either side.
  for (int i = 0; i < 12; ++i) level.board.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"defeated"}));
}

TEST_F(BossFight, GemsGoOnlyToFreeCells) {
  // Both cells lie in rows 3 to 5, which a boss on row 4 fills with gems. They are set before
  // Resume because it is Resume that reloads the board.
  level.Block({0, 4}, 50);
  level.Key({6, 5});
  BlockView& boss = Resume({3, 4}, {Down});
  boss.Destroy(false);
  std::vector<glm::ivec2> gems;
  for (const auto& handle : *level.field.Enemies()) {
    if (const auto* gem = dynamic_cast<const CurrencyBlockView*>(handle.Get())) gems.push_back(gem->CellPosition);
  }
  EXPECT_EQ(gems.size(), 19u) << "21 cells, two of them taken";
  EXPECT_EQ(std::count(gems.begin(), gems.end(), glm::ivec2(0, 4)), 0);
  EXPECT_EQ(std::count(gems.begin(), gems.end(), glm::ivec2(6, 5)), 0);
  EXPECT_EQ(std::count(gems.begin(), gems.end(), glm::ivec2(3, 4)), 1) << "the boss's own cell is free again";
}

TEST_F(BossFight, AnEndedFightsBossPaysNothingWhenDestroyed) {
  BlockView& boss = Resume({3, 5}, {Down, Left});
  fight.SetBossFightWave(1);
  fight.ForceDeactivate();
  EXPECT_FALSE(fight.Active());
  EXPECT_EQ(fight.BossFightWave(), 0);
  EXPECT_TRUE(fight.Way().empty());
  log.clear();
  boss.Destroy(false);
  // Waits past the one second delay, so a defeat that was still scheduled would show up in the
  // log.
  level.board.Seconds(1.5);
  EXPECT_TRUE(GemRows().empty());
  EXPECT_TRUE(log.empty()) << "no window, no defeat";
}

TEST_F(BossFight, OnlyTheFightsOwnBossEndsIt) {
  // A reload with two mega bosses: the later one is the fight's.
  level.MegaBoss({1, 5}, 1000);
  BlockView& boss = Resume({4, 5}, {Down});
  BlockView& first = level.At({1, 5});
  ASSERT_EQ(fight.BossView().Get(), &boss);
  first.Destroy(false);
  EXPECT_TRUE(fight.Active());
  EXPECT_TRUE(GemRows().empty());
}

}  // namespace
}  // namespace mg::test

namespace mg::test {
namespace {

// Whole turns on the board, the fight counting its boss turns as the running mode does.
class BossTurns : public BossFight {
 protected:
  /// One turn: the defenders fire, the blocks move; true when it ended in time.
  bool Turn() {
    level.ends.clear();
    level.Fire();
    if (!level.RunUntilMoveEnd()) return false;
    // A turn counts only if the blocks moved and the fight outlived it. A shot that kills the boss
    // ends the fight within the turn, and its cleared count must stay at 0.
    if (fight.Active() && level.ends.back().ememyMoved) fight.SetBossFightWave(fight.BossFightWave() + 1);
    return true;
  }
};

TEST_F(BossTurns, ABossShotDownPaysItsGemsAndTheWindowOnce) {
  level.Defender(DefenderModel::DefenderType::Simple, 3, 400, 1);
  level.Block({5, 6}, 10);
  Resume({3, 6}, {Down, Down, Down, Down, Down, Down});
  int turns = 0;
  // Hit points fall from 1000 to 600, then to 200, and the third shot kills. The limit on turns
  // keeps the loop finite if the boss survives.
  while (fight.Active() && turns < 3) {
    ASSERT_TRUE(Turn());
    ++turns;
  }
  EXPECT_FALSE(fight.Active()) << "one shot of 400 a turn brings down 1000 hit points on the third turn";
  EXPECT_EQ(turns, 3);
  level.board.Seconds(1.5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "window 25 x3"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "defeated"), 1);
  EXPECT_GE(GemRows().size(), 13u) << "gem rows around the boss's last row";
  const int before = int(GemRows().size());
  ASSERT_TRUE(Turn());
  EXPECT_EQ(std::count(log.begin(), log.end(), "window 25 x3"), 1) << "the window opens once per fight";
  // A further turn may remove gems from the field but must not add any, as a second payout would.
  EXPECT_LE(int(GemRows().size()), before);
}

TEST_F(BossTurns, ABossThatWalksItsWayIntoTheDefenceBreaksThrough) {
  BlockView& boss = Resume({2, 3}, {Right, Down, Left});
  int turns = 0;
  // From {2, 3} the way leads to {3, 3}, {3, 2} and {2, 2}, then straight down to {2, 1}, {2, 0}
  // and row -1, which is the sixth turn. The limit of eight stops a boss that never gets through.
  while (level.ends.empty() || !level.ends.back().hasEnemiesCome) {
    ASSERT_TRUE(Turn());
    ASSERT_LT(++turns, 8);
  }
  EXPECT_EQ(turns, 6) << "two steps to the side and four rows down, the last three past the way's end";
  EXPECT_LT(boss.CellPosition.y, 0);
  EXPECT_EQ(boss.CellPosition.x, 2);
  EXPECT_TRUE(fight.Active()) << "not defeated: the mode's game over or last chance decides";
  EXPECT_TRUE(GemRows().empty());
  EXPECT_EQ(std::count(log.begin(), log.end(), "window 25 x3"), 0);
}

}  // namespace
}  // namespace mg::test
