// Whole turns on a board built from a snapshot: the fire of every gun family, the enemy
// move, the blocks coming through, the rewind, the freeze and the mega boss, checked after
// every update and the same at 30 and at 60 updates a second.
#include <gtest/gtest.h>

#include "TurnBoard.h"
#include "board/guns/TripleGunView.h"

namespace mg::test {
namespace {

using Type = DefenderModel::DefenderType;
using Strings = std::vector<std::string>;

class TurnScenario : public ::testing::TestWithParam<int> {
 protected:
  TurnBoard level{GetParam()};
};

TEST_P(TurnScenario, EveryGunFamilyHitsWhatItShouldThenEveryBlockStepsOneRowDown) {
  const int front = level.layout.DefenseRows() - 1;
  level.Defender(Type::Simple, 0, front, 6, 2);
  level.Defender(Type::Cumulative, 2, front, 7, 1);
  level.Defender(Type::Triple, 4, front, 10, 1);
  level.Defender(Type::Explode, 6, front, 9, 1);
  dynamic_cast<TripleGunView&>(*level.defence.defenders[2]->guns.front()).sideDamage = 3;
  // The simple gun's first bullet destroys the weak block; its second goes on to the next.
  BlockView& weak = level.Block({0, 1}, 4);
  BlockView& behindWeak = level.Block({0, 3}, 50);
  // The cumulative bullet pierces its whole column.
  BlockView& pierced0 = level.Block({2, 0}, 30);
  BlockView& pierced1 = level.Block({2, 2}, 30);
  // The triple's side bullets strike the neighbouring columns.
  BlockView& left = level.Block({3, 0}, 20);
  BlockView& centre = level.Block({4, 0}, 20);
  BlockView& right = level.Block({5, 0}, 20);
  // The explosion reaches the struck block's neighbours, not further.
  BlockView& struck = level.Block({6, 3}, 40);
  BlockView& beside = level.Block({5, 3}, 40);
  BlockView& behind = level.Block({6, 4}, 40);
  BlockView& far = level.Block({3, 3}, 40);

  Handle<BlockBaseView> weakHandle(&weak);
  level.Fire();
  // Every update checks that no destroyed block is still listed: the weak one leaves at once.
  while (level.ends.empty() && level.updates < 20 * GetParam()) {
    level.Update();
    if (level.moveStartedAt < 0) {
      for (const auto& handle : level.fieldView.Blocks()) {
        ASSERT_EQ(handle->CellPosition, handle->StartCellPosition) << "nothing moves before the fire has ended";
      }
    }
  }
  ASSERT_TRUE(level.RunUntilMoveEnd());
  EXPECT_EQ(behindWeak.Hp(), 44) << "the second bullet went on past the destroyed block";
  EXPECT_EQ(pierced0.Hp(), 23);
  EXPECT_EQ(pierced1.Hp(), 23);
  EXPECT_EQ(centre.Hp(), 10);
  EXPECT_EQ(left.Hp(), 17);
  EXPECT_EQ(right.Hp(), 17);
  EXPECT_EQ(struck.Hp(), 31);
  EXPECT_EQ(beside.Hp(), 31);
  EXPECT_EQ(behind.Hp(), 31);
  EXPECT_EQ(far.Hp(), 40);
  EXPECT_EQ(level.score.hits.size(), 10u) << "every hit reaches the score manager";
  EXPECT_EQ(level.events.front(), "destroyed 0,1");
  EXPECT_EQ(Strings(level.events.begin() + 1, level.events.end()), (Strings{"move", "come 4", "end true true"}))
      << "the four blocks of the last row came through";
  EXPECT_TRUE(!weakHandle.Valid() || weakHandle->WasDestroyed());

  for (BlockView* block : {&behindWeak, &pierced0, &pierced1, &left, &centre, &right, &struck, &beside, &behind, &far}) {
    EXPECT_EQ(block->CellPosition, block->StartCellPosition - glm::ivec2(0, 1)) << block->gameObject().Name();
    if (block->CellPosition.y >= 0) {
      EXPECT_LT(glm::length(level.OffCell(*block)), 0.02f) << block->gameObject().Name() << " rests on its new cell";
    }
  }
  EXPECT_EQ(level.fieldView.Blocks().size(), 10u);
  EXPECT_EQ(level.fieldView.Danger(), (std::vector<bool>{false, false, true, true, true, true, false}));
}

TEST_P(TurnScenario, GemsArePaidOnceKeysAreCountedAndBlocksComingThroughAreToldBeforeTheEnd) {
  const int front = level.layout.DefenseRows() - 1;
  level.Defender(Type::Simple, 1, front, 5, 3);
  level.Defender(Type::Cumulative, 4, front, 5, 1);
  level.Gem({1, 1});
  level.Key({4, 2});
  BlockView& through = level.Block({6, 0}, 9);
  BlockView& danger = level.Block({5, 2}, 9);

  level.Fire();
  ASSERT_TRUE(level.RunUntilMoveEnd());
  EXPECT_EQ(level.rewarder.given.size(), 1u) << "the gem is paid once, however often it is struck";
  EXPECT_EQ(level.score.keys, 1) << "one key for the key block";
  EXPECT_EQ(through.CellPosition, glm::ivec2(6, -1));
  const Strings tail(level.events.end() - 3, level.events.end());
  EXPECT_EQ(tail, (Strings{"move", "come 1", "end true true"}));
  EXPECT_EQ(level.fieldView.Danger(), (std::vector<bool>{false, false, false, false, false, true, true}));

  // The last chance taken: every block goes back two rows.
  level.ends.clear();
  level.events.clear();
  level.Rewind();
  ASSERT_TRUE(level.RunUntilMoveEnd());
  EXPECT_EQ(level.events, (Strings{"end false false"}));
  EXPECT_EQ(through.CellPosition, glm::ivec2(6, 1));
  EXPECT_EQ(danger.CellPosition, glm::ivec2(5, 3));
  for (BlockView* block : {&through, &danger}) {
    EXPECT_LT(glm::length(level.OffCell(*block)), 0.02f) << "it rests on its cell";
  }
  EXPECT_EQ(level.fieldView.Danger(), (std::vector<bool>{false, false, false, false, false, false, true}));
}

TEST_P(TurnScenario, AFrozenFieldIsShotAtButDoesNotMove) {
  level.Defender(Type::Simple, 3, level.layout.DefenseRows() - 1, 5, 1);
  BlockView& block = level.Block({3, 2}, 50);
  level.freeze.frozenTurns = 1;
  level.Fire();
  ASSERT_TRUE(level.RunUntilMoveEnd());
  EXPECT_EQ(block.Hp(), 45);
  EXPECT_EQ(block.CellPosition, glm::ivec2(3, 2));
  // The bound command runs before later listeners: the frozen turn has ended by the time
  // they hear of the move's start.
  EXPECT_EQ(level.events, (Strings{"end false false", "move"}));
  EXPECT_EQ(level.freeze.frozenTurns, 0);
  EXPECT_LT(glm::length(level.OffCell(block)), 1e-4f);
}

TEST_P(TurnScenario, TheMegaBossStepsAlongItsWayAndRestsOnItsCell) {
  BlockView& mega = level.MegaBoss({3, 5}, 500);
  BlockView& other = level.Block({1, 5}, 10);
  level.bossFight.boss = Handle<BlockBaseView>(&mega);
  level.bossFight.way = {{1, 0}, {0, -1}, {-1, 0}};
  for (int wave = 0; wave < 3; ++wave) {
    level.bossFight.wave = wave;
    level.ends.clear();
    level.Fire();
    ASSERT_TRUE(level.RunUntilMoveEnd());
  }
  EXPECT_EQ(mega.CellPosition, glm::ivec2(3, 4));
  EXPECT_EQ(other.CellPosition, glm::ivec2(1, 2));
  EXPECT_LT(glm::length(level.OffCell(mega)), 0.02f);
  EXPECT_LT(glm::length(level.OffCell(other)), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(UpdatesPerSecond, TurnScenario, ::testing::Values(30, 60),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace mg::test
