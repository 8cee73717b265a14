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
  level.Defender(Type::Simple, 0, 6, 2);
  level.Defender(Type::Cumulative, 2, 7, 1);
  level.Defender(Type::Triple, 4, 10, 1);
  level.Defender(Type::Explode, 6, 9, 1);
  // The simple gun's first bullet destroys the weak block; its second goes on to the next.
  level.Block({0, 1}, 4);
  level.Block({0, 3}, 50);
  // The cumulative bullet pierces its whole column.
  level.Block({2, 0}, 30);
  level.Block({2, 2}, 30);
  // The triple's side bullets strike the neighbouring columns.
  level.Block({3, 0}, 20);
  level.Block({4, 0}, 20);
  level.Block({5, 0}, 20);
  // The explosion reaches the struck block's neighbours, not further.
  level.Block({6, 3}, 40);
  level.Block({5, 3}, 40);
  level.Block({6, 4}, 40);
  level.Block({3, 3}, 40);
  level.Load();
  dynamic_cast<TripleGunView&>(*level.DefenderOn(4).guns.front()).sideDamage = 3;

  Handle<BlockBaseView> weak(&level.At({0, 1}));
  BlockView& behindWeak = level.At({0, 3});
  BlockView& pierced0 = level.At({2, 0});
  BlockView& pierced1 = level.At({2, 2});
  BlockView& left = level.At({3, 0});
  BlockView& centre = level.At({4, 0});
  BlockView& right = level.At({5, 0});
  BlockView& struck = level.At({6, 3});
  BlockView& beside = level.At({5, 3});
  BlockView& behind = level.At({6, 4});
  BlockView& far = level.At({3, 3});

  level.Fire();
  // Every update checks that no destroyed block is still listed: the weak one leaves at once.
  while (level.ends.empty() && level.updates < 20 * GetParam()) {
    level.Update();
    if (level.moveStartedAt < 0) {
      for (const auto& handle : *level.field.Enemies()) {
        ASSERT_EQ(handle->CellPosition, handle->StartCellPosition) << "nothing moves before the fire has ended";
      }
    }
  }
  ASSERT_TRUE(level.RunUntilMoveEnd());
  EXPECT_TRUE(!weak.Valid() || weak->WasDestroyed());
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
  EXPECT_EQ(level.events, (Strings{"destroyed 0,1", "move", "come 4", "end true true"}))
      << "the four blocks of the last row came through";

  for (BlockView* block : {&behindWeak, &pierced0, &pierced1, &left, &centre, &right, &struck, &beside, &behind, &far}) {
    EXPECT_EQ(block->CellPosition, block->StartCellPosition - glm::ivec2(0, 1)) << block->gameObject().Name();
    if (block->CellPosition.y >= 0) {
      EXPECT_LT(glm::length(level.OffCell(*block)), 0.02f) << block->gameObject().Name() << " rests on its new cell";
    }
  }
  EXPECT_EQ(level.field.Enemies()->size(), 10u);
  EXPECT_EQ(level.Enemies().Danger(), (std::vector<bool>{false, false, true, true, true, true, false}));
}

TEST_P(TurnScenario, GemsArePaidOnceKeysAreCountedAndBlocksComingThroughAreToldBeforeTheEnd) {
  level.Defender(Type::Simple, 1, 5, 3);
  level.Defender(Type::Cumulative, 4, 5, 1);
  level.Gem({1, 1});
  level.Key({4, 2});
  level.Block({6, 0}, 9);
  level.Block({5, 2}, 9);
  level.Load();
  BlockView& through = level.At({6, 0});
  BlockView& danger = level.At({5, 2});

  level.Fire();
  ASSERT_TRUE(level.RunUntilMoveEnd());
  EXPECT_EQ(level.rewarder.given.size(), 1u) << "the gem is paid once, however often it is struck";
  EXPECT_EQ(level.score.keys, 1) << "one key for the key block";
  EXPECT_EQ(through.CellPosition, glm::ivec2(6, -1));
  ASSERT_GE(level.events.size(), 3u);
  const Strings tail(level.events.end() - 3, level.events.end());
  EXPECT_EQ(tail, (Strings{"move", "come 1", "end true true"}));
  EXPECT_EQ(level.Enemies().Danger(), (std::vector<bool>{false, false, false, false, false, true, true}));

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
  EXPECT_EQ(level.Enemies().Danger(), (std::vector<bool>{false, false, false, false, false, false, true}));
}

TEST_P(TurnScenario, AFrozenFieldIsShotAtButDoesNotMove) {
  level.Defender(Type::Simple, 3, 5, 1);
  level.Block({3, 2}, 50);
  level.Load();
  BlockView& block = level.At({3, 2});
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
  level.MegaBoss({3, 5}, 500);
  level.Block({1, 5}, 10);
  level.Load();
  BlockView& mega = level.At({3, 5});
  BlockView& other = level.At({1, 5});
  ASSERT_EQ(level.bossFight.boss.Get(), &mega) << "the saved field resumes the boss fight";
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

TEST_P(TurnScenario, AWaveDropsOntoTheTopRowAndStepsDownOnTheNextTurn) {
  level.Load();
  level.tutorial.passed = false;
  level.modifiers.blocks = 3;
  level.Spawn(8);  // the tutorial's wave: a block in column 1, a key in column 6
  ASSERT_EQ(level.field.Enemies()->size(), 2u) << "the wave is on the field before the dispatch returns";
  BlockView& block = level.At({1, 6});
  KeyBlockView& key = level.At<KeyBlockView>({6, 6});
  EXPECT_EQ(block.Hp(), 3);
  const int landing = int(1.0 * GetParam());
  for (int i = 0; i < landing; ++i) level.Update();
  EXPECT_LT(glm::length(level.OffCell(block)), 1e-3f) << "it has dropped onto its cell";
  EXPECT_LT(glm::length(level.OffCell(key)), 1e-3f);

  level.Fire();  // no defender: the move starts at once
  ASSERT_TRUE(level.RunUntilMoveEnd());
  EXPECT_EQ(level.events, (Strings{"move", "end true false"}));
  EXPECT_EQ(block.CellPosition, glm::ivec2(1, 5));
  EXPECT_EQ(key.CellPosition, glm::ivec2(6, 5));
  EXPECT_LT(glm::length(level.OffCell(block)), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(UpdatesPerSecond, TurnScenario, ::testing::Values(30, 60),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace mg::test
