/*
 * Checks the poses a block takes while it rolls one cell, jumps into the defence or is held back.
 * The movement tests set a start pose, lock it, and then ask for the pose at a progress e from 0
 * to 1. That pose goes straight to the transform, so it can be checked without running a frame.
 * Only the tween test lets the clock run.
 */
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "BlockTestSupport.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/BlockViewTexts.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/KeyBlockView.h"
#include "platform/world/WorldText.h"

namespace mg::test {
namespace {

// The cubes are one unit wide, so cells lie 1 + 0.1 = 1.1 apart. The start pose below is one such
// pitch along x and six along z, with the centre half a cube above the board.
constexpr float kGap = 0.1f;
const glm::vec3 kStart{1.1f, 0.5f, 6.6f};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class BlockMovement : public BlockFixture {
 protected:
  template <typename T>
  void Place(T& block) {
    block.transform().SetLocalPosition(kStart);
    block.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // The lock comes after the pose is set because both movements measure from the locked pose and
    // give it back at e = 0.
    block.LockStartMovementPositions();
  }
};

TEST_F(BlockMovement, ARollTipsTheCubeOverItsLeadingEdgeOneCellPitchAlong) {
  struct Direction {
    glm::vec3 d;
    const char* rising;  // the label object that ends on top
  };
  // The label that rises sits on the trailing side: a step toward -z brings up Fwd, a step toward
  // +x brings up Left.
  for (const Direction& step : {Direction{{0, 0, -1}, "Fwd"}, Direction{{0, 0, 1}, "Back"}, Direction{{1, 0, 0}, "Left"},
                                Direction{{-1, 0, 0}, "Right"}}) {
    const std::string name = "step (" + std::to_string(int(step.d.x)) + ", " + std::to_string(int(step.d.z)) + ")";
    SCOPED_TRACE(name);
    for (const char* kind : {"Block", "Currency", "Key"}) {
      SCOPED_TRACE(kind);
      Handle<BlockBaseView> block;
      if (std::string(kind) == "Block") block = factory.LoadBlock(12, 12, {3, 3});
      if (std::string(kind) == "Currency") block = factory.LoadCurrencyBlock(1, {3, 3});
      if (std::string(kind) == "Key") block = factory.LoadKeyBlock({3, 3});
      Place(*block);
      block->SetStartCellPosition();
      block->PrepareMove(step.d);
      Transform& t = block->transform();

      block->ApplyDefaultMovement(0, kGap, step.d);
      ExpectNear(t.LocalPosition(), kStart, "e = 0: the start pose");
      ExpectNear(t.LocalRotation() * glm::vec3(0, 1, 0), {0, 1, 0}, "e = 0: not turned");

      block->ApplyDefaultMovement(0.5f, kGap, step.d);
      // At 45 degrees the centre stands half the cube's diagonal above the edge, 0.7071 - 0.5 =
      // 0.2071 over its rest height. Along the step it has covered half a cube plus half the gap,
      // 0.5 + 0.05 = 0.55.
      const float lift = std::sqrt(2.0f) / 2 - 0.5f;  // the centre over the edge
      ExpectNear(t.LocalPosition(), kStart + step.d * (0.5f * kGap + 0.5f) + glm::vec3(0, lift, 0), "e = 0.5");
      ExpectNear(t.LocalRotation() * glm::vec3(0, 1, 0), glm::normalize(glm::vec3(0, 1, 0) + step.d),
                 "e = 0.5: turned by 45 degrees toward the step");

      block->ApplyDefaultMovement(1, kGap, step.d);
      ExpectNear(t.LocalPosition(), kStart + step.d * (1 + kGap), "e = 1: one cell pitch along, back on the board");
      ExpectNear(t.LocalRotation() * glm::vec3(0, 1, 0), step.d, "e = 1: the old top faces the step");

      if (auto* hpBlock = dynamic_cast<BlockView*>(block.Get())) {
        BlockViewTexts& texts = *hpBlock->texts;
        ASSERT_TRUE(texts.up);
        WorldText* top = texts.up.Get();
        // The top label is found by height, not by handle, because a roll reassigns the handles:
        // the object keeps its name, such as Fwd, while up or down now refers to it.
        for (WorldText* label : {texts.up.Get(), texts.down.Get(), texts.left.Get(), texts.right.Get(),
                                 texts.fwd.Get(), texts.back.Get()}) {
          if (label->transform().Position().y > top->transform().Position().y) top = label;
        }
        EXPECT_EQ(top->gameObject().Name(), step.rising);
        EXPECT_TRUE(top == texts.up.Get() || top == texts.down.Get()) << "up and down name the labels above and below";
        EXPECT_FLOAT_EQ(top->TextColor().a, 1) << "the label on top shows in full";
        // A label's local z axis points away from its reader, so on the top face it points down
        // into the cube.
        ExpectNear(top->transform().Rotation() * glm::vec3(0, 0, 1), {0, -1, 0}, "it lies on the top face");
        ExpectNear(top->transform().Rotation() * glm::vec3(0, 1, 0), {0, 0, 1}, "and reads upright from the defence");
        for (WorldText* label : {texts.left.Get(), texts.right.Get(), texts.fwd.Get(), texts.back.Get()}) {
          EXPECT_LE(label->TextColor().a, texts.targetTextFadeAlpha + 1e-6f) << label->gameObject().Name();
        }
      }
      Destroy(&block->gameObject());
    }
  }
}

TEST_F(BlockMovement, TheJumpIntoTheDefenceIsAParabolaOfTheJumpHeight) {
  const float space = 1.0f;  // the gap between the enemy field and the defence
  const glm::vec3 d{0, 0, -1};
  auto block = factory.LoadBlock(5, 5, {3, 0});
  auto gem = factory.LoadCurrencyBlock(1, {4, 0});
  for (BlockBaseView* view : {static_cast<BlockBaseView*>(block.Get()), static_cast<BlockBaseView*>(gem.Get())}) {
    Place(*view);
    view->ApplyFinalMovement(0, space, d);
    ExpectNear(view->transform().LocalPosition(), kStart, "e = 0");
    view->ApplyFinalMovement(0.5f, space, d);
    // The jump covers space + 1 = 2 in all, so 1 at the midpoint. The heights at e = 0, 0.5 and 1
    // are 0, 2 and 0.
    ExpectNear(view->transform().LocalPosition(), kStart + d * (0.5f * (space + 1)) + glm::vec3(0, 2, 0),
               "e = 0.5: the top of the jump, jumpHeight (2) up");
    view->ApplyFinalMovement(1, space, d);
    ExpectNear(view->transform().LocalPosition(), kStart + d * (space + 1), "e = 1: across the gap");
    ExpectNear(view->transform().LocalRotation() * glm::vec3(0, 1, 0), {0, 1, 0}, "a jump does not turn");
  }
  auto key = factory.LoadKeyBlock({5, 0});
  Place(*key);
  key->ApplyFinalMovement(0.5f, space, d);
  ExpectNear(key->transform().LocalPosition(), kStart, "a key block does not jump");
}

TEST_F(BlockMovement, LockingTheStartFinishesRunningTweensFirst) {
  auto block = factory.LoadBlock(5, 5, {3, 3});
  block->transform().SetLocalPosition(kStart);
  tweens.LocalMove(block->transform(), kStart + glm::vec3(0, 0, -1.1f), 0.4f);
  // One frame of 1/60 s leaves the 0.4 s tween under way. No other frame runs before the next
  // check, so the lock itself must bring the block to the tween's end.
  Frame();
  block->LockStartMovementPositions();
  ExpectNear(block->transform().LocalPosition(), kStart + glm::vec3(0, 0, -1.1f), "the tween ran to its end");
  block->ApplyDefaultMovement(0, kGap, {0, 0, -1});
  ExpectNear(block->transform().LocalPosition(), kStart + glm::vec3(0, 0, -1.1f), "and the step starts there");
  Run(0.5);
  ExpectNear(block->transform().LocalPosition(), kStart + glm::vec3(0, 0, -1.1f), "nothing moves it afterwards");
}

TEST_F(BlockMovement, FreezingKeepsTheBlockForOneMove) {
  auto block = factory.LoadBlock(5, 5, {3, 3});
  EXPECT_TRUE(block->CanMove());
  block->SetOneRoundFreeze();
  EXPECT_FALSE(block->CanMove());
  block->ResetCanMove();
  EXPECT_TRUE(block->CanMove());
  // This cell differs from the {3, 3} the block was made with, so the check shows that
  // SetStartCellPosition takes the current cell.
  block->CellPosition = {2, 5};
  block->SetStartCellPosition();
  EXPECT_EQ(block->StartCellPosition, glm::ivec2(2, 5));
}

}  // namespace
}  // namespace mg::test
