/*
 * Starts the enemy move through its signal and checks what it leaves behind: the blocks' cells,
 * the steps they were driven through and the log of signals. The dispatch runs the command up to
 * its first wait, so new cells, wasted blocks and the endings of frozen or empty fields can be
 * checked right after Move. The animated part advances only when a test calls Update, mostly
 * through UpdatesUntilReleased, and the closing signals are logged during those updates. Log and
 * field belong to the fixture, so tests that loop over cases clear what they check again.
 */
#include "board/turn/MoveEnemiesCommand.h"

#include <gtest/gtest.h>

#include "TurnFakes.h"

namespace mg::test {
namespace {

using Strings = std::vector<std::string>;

class EnemyMove : public TurnFixture {
 protected:
  // The base constructor has already bound the fakes when this runs, which BindCommands relies on.
  EnemyMove() { BindCommands(); }
  void Move() { injector.Get<EnemyMoveStart>()->Dispatch(); }
};

TEST_F(EnemyMove, EveryBlockStepsTogetherAndTheEndIsToldInOrderAfterOneQuietUpdate) {
  StepBlock& high = Block({0, 3});
  StepBlock& low = Block({2, 0});
  Move();

  EXPECT_EQ(high.CellPosition, glm::ivec2(0, 2)) << "cells change at once";
  EXPECT_EQ(low.CellPosition, glm::ivec2(2, -1));
  EXPECT_TRUE(high.steps.empty() && low.steps.empty()) << "the first pump only stands for the delay";
  EXPECT_EQ(binder.HeldRunCount(), 1u) << "the move holds its sequence";
  EXPECT_TRUE(log.empty());

  // Gives up after 600 updates, so a move that never lets go fails the next assertion instead of
  // hanging the test.
  const int taken = UpdatesUntilReleased();
  ASSERT_EQ(binder.HeldRunCount(), 0u) << "released after " << taken << " updates";
  // Must be an ASSERT: front() and back() on an empty record below would be undefined.
  ASSERT_FALSE(high.drawnAt.empty());
  EXPECT_EQ(high.drawnAt.front(), 1);
  EXPECT_EQ(low.drawnAt.front(), 1) << "all blocks start their step in the same update";
  EXPECT_EQ(high.evaluations.back(), 1.0f);
  EXPECT_EQ(low.evaluations.back(), 1.0f);
  EXPECT_EQ(endedAt, std::max(high.drawnAt.back(), low.drawnAt.back()) + 1)
      << "one update passes between the last step and the end";
  EXPECT_EQ(high.steps.front(), "roll 0.2") << "a step within the field rolls over the row gap";
  EXPECT_EQ(low.steps.front(), "hop 1.5") << "a block leaving the field hops the gap into the defence";
  // Row 3 becomes 2, which is not below the danger row 2, so column 0 stays dark. Row 0 becomes
  // -1, which lights column 2 and counts as the one block that came.
  EXPECT_EQ(log, (Strings{"danger 0010000", "come 1", "end true true"}));
  EXPECT_EQ(heldAtEnd, 1u) << "the sequence goes on only after EnemyMoveEnd was handled";
}

// Blocks made with hitPoints false stand for gems and keys. On row 0 they are destroyed as wasted,
// while a block with hit points steps on to row -1.
TEST_F(EnemyMove, GemsAndKeysOnTheLastRowGoToWasteAndASittingBlockWaitsOneTurn) {
  StepBlock& gem = Block({1, 0}, false);
  StepBlock& key = Block({5, 0}, false);
  StepBlock& jumpedIn = Block({3, 0}, false);
  jumpedIn.SetOneRoundFreeze();
  StepBlock& gemAbove = Block({4, 1}, false);
  StepBlock& block = Block({6, 0});
  Move();

  EXPECT_TRUE(gem.WasDestroyed() && gem.IsWasted());
  EXPECT_TRUE(key.WasDestroyed() && key.IsWasted());
  EXPECT_EQ(gem.CellPosition, glm::ivec2(1, 0)) << "wasted blocks do not move";
  EXPECT_EQ(log, (Strings{"destroyed 1,0 wasted", "destroyed 5,0 wasted"}))
      << "the field hears of each, so the block counts as gone";
  // Five blocks less the two wasted ones; the fake field drops a block when its destruction is
  // announced.
  EXPECT_EQ(field.blocks.size(), 3u);
  EXPECT_EQ(jumpedIn.CellPosition, glm::ivec2(3, 0)) << "a block that may not move stays put this turn";
  EXPECT_TRUE(jumpedIn.CanMove()) << "and moves again next turn";
  EXPECT_EQ(gemAbove.CellPosition, glm::ivec2(4, 0));
  EXPECT_EQ(block.CellPosition, glm::ivec2(6, -1));
  // Plays the move to its end, so the empty step record shows that the sitting block was not
  // driven in any update.
  UpdatesUntilReleased();
  EXPECT_FALSE(jumpedIn.WasDestroyed());
  EXPECT_TRUE(jumpedIn.steps.empty());

  log.clear();
  Move();
  EXPECT_TRUE(jumpedIn.WasDestroyed() && jumpedIn.IsWasted())
      << "the turn after, the gem that sat out on the last row goes to waste like any other";
  // The first move brought this gem from row 1 to row 0, so the second finds it on the last row
  // and wastes it where it stands.
  EXPECT_EQ(gemAbove.CellPosition, glm::ivec2(4, 0));
  EXPECT_TRUE(gemAbove.WasDestroyed() && gemAbove.IsWasted());
}

// A frozen turn counts the freeze down from 2 to 1 and reports that nothing moved. With no blocks
// listed the freeze drops straight to 0 and the turn ends as a move, with the danger zone cleared
// after the end signal.
TEST_F(EnemyMove, AFrozenFieldSkipsTheMoveAndAnEmptyOneEndsTheFreeze) {
  struct Case {
    const char* name;
    bool withBlock;
    Strings expected;
    int frozenAfter;
  } cases[] = {
      {"frozen with a block", true, {"end false false"}, 1},
      {"frozen and empty", false, {"end true false", "danger 0000000"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // Only empties the field's list; the blocks of an earlier case stay in the scene but the move
    // no longer sees them.
    field.blocks.clear();
    freeze.frozenTurns = 2;
    StepBlock* block = c.withBlock ? &Block({2, 4}) : nullptr;
    Move();
    EXPECT_EQ(log, c.expected) << "told inside the EnemyMoveStart dispatch";
    EXPECT_EQ(binder.HeldRunCount(), 0u);
    EXPECT_EQ(freeze.frozenTurns, c.frozenAfter);
    if (block != nullptr) {
      EXPECT_EQ(block->CellPosition, glm::ivec2(2, 4)) << "no block moves";
      // Extra updates would expose a step that was started late, after the dispatch had returned.
      for (int i = 0; i < 5; ++i) Update();
      EXPECT_TRUE(block->steps.empty());
    }
  }
  // The last frozen turn is used up and still skips its move.
  log.clear();
  field.blocks.clear();
  Block({2, 4});
  freeze.frozenTurns = 1;
  Move();
  EXPECT_EQ(log, (Strings{"end false false"}));
  EXPECT_EQ(freeze.frozenTurns, 0);
  Move();
  EXPECT_EQ(binder.HeldRunCount(), 1u) << "thawed: the blocks move again";
}

TEST_F(EnemyMove, AnEmptyOrUnloadedFieldEndsAtOnceAsAMove) {
  // When loaded is false the fake returns a null list instead of an empty one; both must give the
  // same ending.
  for (bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "empty" : "not loaded");
    log.clear();
    field.loaded = loaded;
    Move();
    EXPECT_EQ(log, (Strings{"end true false", "danger 0000000"}));
    EXPECT_EQ(binder.HeldRunCount(), 0u);
  }
}

TEST_F(EnemyMove, DangerLightsColumnsBelowTheDangerRowAndCountsEveryBlockThrough) {
  Block({0, 2});  // ends on row 1: in danger
  Block({1, 3});  // ends on row 2: not
  Block({4, 0});  // through
  Block({6, 0});  // through
  // Listed after the block that ends on row -1 in the same column; it ends on row 4 and must not
  // clear the flag already set.
  Block({6, 5});  // a higher block of a column in danger leaves the flag set
  Move();
  UpdatesUntilReleased();
  EXPECT_EQ(log, (Strings{"danger 1000101", "come 2", "end true true"}));
  EXPECT_EQ(field.danger, (std::vector<bool>{true, false, false, false, true, false, true}));
}

TEST_F(EnemyMove, TheMegaBossStepsAlongItsWayAndTheOthersStraightDown) {
  StepBlock& mega = Block({3, 4});
  StepBlock& other = Block({5, 4});
  boss.boss = Handle<BlockBaseView>(&mega);
  boss.way = {{1, 0}, {0, -1}};
  Move();
  EXPECT_EQ(mega.CellPosition, glm::ivec2(4, 4));
  EXPECT_EQ(other.CellPosition, glm::ivec2(5, 3));
  UpdatesUntilReleased();
  // The fake boss never advances its wave by itself, so the test does it to reach the second entry
  // of the way: (4,4) plus (0,-1) is (4,3).
  boss.wave = 1;
  Move();
  EXPECT_EQ(mega.CellPosition, glm::ivec2(4, 3));
  UpdatesUntilReleased();
  EXPECT_EQ(log, (Strings{"danger 0000000", "end true false", "danger 0000000", "end true false"}));
}

TEST_F(EnemyMove, ABlockDestroyedMidMoveEndsItsStepAndIsNotCounted) {
  StepBlock& doomed = Block({1, 0});
  StepBlock& other = Block({2, 3});
  Move();
  // Two updates bring the step under way, so the block disappears while it is being driven.
  Update();
  Update();
  doomed.Destroy(false);
  Destroy(&doomed.gameObject());
  scenes.EndOfFrame();
  UpdatesUntilReleased();
  EXPECT_EQ(other.CellPosition, glm::ivec2(2, 2));
  // Its cell was already (1,-1), which would have lit column 1 and counted as come; both are
  // worked out from the blocks still there after the steps.
  EXPECT_EQ(log, (Strings{"destroyed 1,-1", "danger 0000000", "end true false"}))
      << "a block gone before the end is not reported as come through";
}

}  // namespace
}  // namespace mg::test
