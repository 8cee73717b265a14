/*
 * Steps one block by hand: StartMove or Repeat sets the step up, and MoveNext is then pumped until
 * it answers false, with a test clock moved in between. The move function is a lambda that appends
 * its progress value to the fixture's list, so the tests can read back exactly which values were
 * drawn.
 */
#include "board/field/EnemyMover.h"

#include <vector>

#include <gtest/gtest.h>

#include "board/blocks/BlockBaseView.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

// A block that records the hooks the step calls, so the pumping is seen without tweens.
class RecordingBlock : public BlockBaseView {
 public:
  int locks = 0;
  std::vector<glm::vec3> prepared;
  void LockStartMovementPositions() override { ++locks; }
  void PrepareMove(glm::vec3 direction) override { prepared.push_back(direction); }
};

struct MoverFixture : ::testing::Test {
  SceneManager manager;
  Scene& scene = manager.CreateScene("Board");
  TestClock clock;
  // Member initialisers run in declaration order, so the manager has to stand above the block it
  // makes.
  RecordingBlock& block = manager.CreateGameObject("Block").AddComponent<RecordingBlock>();
  std::vector<float> evaluations;

  MoveBlockParameters Parameters(float duration) {
    MoveBlockParameters p;
    p.duration = duration;
    p.MoveFunction = [this](BlockBaseView&, float e, glm::vec3) { evaluations.push_back(e); };
    return p;
  }
};

TEST_F(MoverFixture, CellShiftsAtOnceBeforeAnyAnimation) {
  block.CellPosition = {3, 0};
  EnemyMover mover({0, -1}, clock);
  mover.StartMove(block, Parameters(1));
  EXPECT_EQ(block.CellPosition, glm::ivec2(3, -1));
  EXPECT_EQ(mover.Direction(), glm::vec3(0, 0, -1));
  EXPECT_TRUE(evaluations.empty());
  EXPECT_EQ(block.locks, 0);
}

TEST_F(MoverFixture, PumpsYieldThenReportProgressUntilExactlyOne) {
  EnemyMover mover({0, -1}, clock);
  mover.StartMove(block, Parameters(1));

  EXPECT_TRUE(mover.MoveNext());  // the delay request: one pump, nothing drawn
  EXPECT_TRUE(evaluations.empty());
  // Half a second passes here, yet the next pump still reports 0: progress counts from the second
  // pump, not from StartMove. The later pumps then give 0.5 and 1.0.
  clock.Frame(0.5);
  EXPECT_TRUE(mover.MoveNext());
  clock.Frame(0.5);
  EXPECT_TRUE(mover.MoveNext());
  clock.Frame(0.5);
  EXPECT_FALSE(mover.MoveNext());

  EXPECT_EQ(evaluations, (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_TRUE(mover.Completed());
  EXPECT_EQ(block.locks, 1);
  ASSERT_EQ(block.prepared.size(), 1u);
  EXPECT_EQ(block.prepared[0], glm::vec3(0, 0, -1));
  EXPECT_FALSE(mover.MoveNext());
}

TEST_F(MoverFixture, ZeroDurationEndsOnTheSecondPumpAtOne) {
  EnemyMover mover({1, 0}, clock);
  mover.StartMove(block, Parameters(0));
  EXPECT_TRUE(mover.MoveNext());
  EXPECT_FALSE(mover.MoveNext());
  // With no duration there is no report of 0; the single evaluation is the end value.
  EXPECT_EQ(evaluations, (std::vector<float>{1.0f}));
  EXPECT_TRUE(mover.Completed());
}

TEST_F(MoverFixture, RepeatStepsTheSameBlockAgainInTheNewDirection) {
  block.CellPosition = {2, 4};
  EnemyMover mover({0, -1}, clock);
  mover.StartMove(block, Parameters(0));
  while (mover.MoveNext()) {
  }
  // The first step took the cell from (2, 4) to (2, 3); the opposite direction brings it back
  // before the next pump.
  mover.Repeat({0, 1});
  EXPECT_FALSE(mover.Completed());
  EXPECT_EQ(block.CellPosition, glm::ivec2(2, 4));
  while (mover.MoveNext()) {
  }
  EXPECT_TRUE(mover.Completed());
  ASSERT_EQ(block.prepared.size(), 2u);
  EXPECT_EQ(block.prepared[1], glm::vec3(0, 0, 1));
}

TEST_F(MoverFixture, ABlockDestroyedMidStepEndsTheMove) {
  EnemyMover mover({0, -1}, clock);
  mover.StartMove(block, Parameters(1));
  EXPECT_TRUE(mover.MoveNext());
  manager.Destroy(block.gameObject());
  // Ending the frame completes the destruction, so the mover's Block() reads null; the fixture's
  // own block reference must not be used after this.
  manager.EndOfFrame();
  EXPECT_FALSE(mover.MoveNext());
  EXPECT_TRUE(mover.Completed());
  EXPECT_EQ(mover.Block(), nullptr);
  EXPECT_TRUE(evaluations.empty());
}

}  // namespace
}  // namespace mg::test
