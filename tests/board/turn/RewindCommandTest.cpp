/*
 * Dispatches the rewind signal and checks that blocks climb two rows in two separate animated
 * steps. Blocks on the top row leave before a step that would lift them out, so the log of
 * destructions shows when each one went. As with the move, the first part happens inside the
 * dispatch and the rest needs updates stepped by hand until the command releases its run.
 */
#include "board/turn/RewindCommand.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "TurnFakes.h"

namespace mg::test {
namespace {

using Strings = std::vector<std::string>;

class Rewind : public TurnFixture {
 protected:
  Rewind() { BindCommands(); }
  void Push() { injector.Get<MakeRewindSignal>()->Dispatch(); }
};

TEST_F(Rewind, EveryBlockGoesBackTwoRowsAndThoseLiftedOffTheTopLeave) {
  StepBlock& through = Block({0, -1});
  StepBlock& fourth = Block({1, 4});
  Block({2, 5});
  Block({3, 6});
  Push();
  EXPECT_EQ(log, (Strings{"destroyed 3,6"})) << "blocks above the fifth row leave before anything moves";
  EXPECT_EQ(binder.HeldRunCount(), 1u);

  UpdatesUntilReleased();
  // Row -1 to 0 is the hop over the defence gap and 0 to 1 a roll, which leaves the block below
  // the danger row 2 and lights column 0.
  EXPECT_EQ(through.CellPosition, glm::ivec2(0, 1));
  // Row 4 reaches the top row 6 with its last step and stays, as no further step would lift it
  // out.
  EXPECT_EQ(fourth.CellPosition, glm::ivec2(1, 6));
  EXPECT_EQ(through.steps.front(), "hop 1.5") << "back out of the defence over the gap";
  EXPECT_EQ(through.steps.back(), "roll 0.2");
  EXPECT_EQ(log, (Strings{"destroyed 3,6", "destroyed 2,6", "end false false", "danger 1000000"}))
      << "the block from row 5 leaves after its first step; the danger zone follows the end";
  EXPECT_EQ(field.blocks.size(), 2u);
}

TEST_F(Rewind, TheSecondStepBeginsTwoUpdatesAfterTheFirstEnds) {
  StepBlock& block = Block({2, 1});
  Push();
  UpdatesUntilReleased();
  // The second step draws from 0 again; the drawing before it is the first step's last.
  const auto second = std::find(block.evaluations.begin() + 1, block.evaluations.end(), 0.0f);
  // Guards the index below; as the search skips the first drawing, i is at least 1 and i - 1 is
  // valid.
  ASSERT_NE(second, block.evaluations.end());
  const std::size_t i = std::size_t(second - block.evaluations.begin());
  EXPECT_EQ(block.evaluations[i - 1], 1.0f);
  EXPECT_EQ(block.drawnAt[i], block.drawnAt[i - 1] + 2);
  EXPECT_EQ(block.evaluations.back(), 1.0f);
  EXPECT_EQ(endedAt, block.drawnAt.back() + 1);
  EXPECT_EQ(block.CellPosition, glm::ivec2(2, 3));
}

TEST_F(Rewind, TheMegaBossUndoesItsLastTwoSteps) {
  StepBlock& mega = Block({3, 3});
  StepBlock& other = Block({5, 2});
  boss.boss = Handle<BlockBaseView>(&mega);
  boss.way = {{1, 0}, {0, -1}};
  boss.wave = 2;
  Push();
  UpdatesUntilReleased();
  // Index 0 undoes way[1], taking (3,3) to (3,4), and index 1 undoes way[0], taking it to (2,4).
  EXPECT_EQ(boss.rewindAsked, (std::vector<int>{0, 1}));
  EXPECT_EQ(mega.CellPosition, glm::ivec2(2, 4)) << "up, then back left";
  EXPECT_EQ(other.CellPosition, glm::ivec2(5, 4));
}

TEST_F(Rewind, AnEmptyFieldEndsAtOnce) {
  Push();
  EXPECT_EQ(log, (Strings{"end true false"}));
  EXPECT_EQ(binder.HeldRunCount(), 0u);
}

}  // namespace
}  // namespace mg::test
