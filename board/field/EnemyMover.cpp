/*
 * Moves a block from cell to cell and animates the step. Starting or repeating a move changes the
 * block's cell at once; the owner's pumps then bring its picture along: one for the delay, one
 * that prepares and draws the first frame, and more until the duration has passed. Repeat reuses
 * the block and parameters of the last StartMove, so that call has to come first.
 */
#include "board/field/EnemyMover.h"

#include <utility>

#include "board/blocks/BlockBaseView.h"
#include "platform/time/IClock.h"

namespace mg {

EnemyMover::EnemyMover(glm::ivec2 direction, const IClock& clock) : clock_(clock) { SetDirection(direction); }

void EnemyMover::StartMove(BlockBaseView& block, MoveBlockParameters parameters) {
  block_ = Handle<BlockBaseView>(&block);
  parameters_ = std::move(parameters);
  completed_ = false;
  ShiftCell();
  step_ = Step::Delay;
}

void EnemyMover::Repeat(glm::ivec2 direction) {
  SetDirection(direction);
  completed_ = false;
  ShiftCell();
  step_ = Step::Delay;
}

bool EnemyMover::MoveNext() {
  BlockBaseView* block = block_.Get();
  // A block destroyed mid-step (a hit, an ability) has nothing left to animate.
  if (block == nullptr && step_ != Step::None) step_ = Step::Ended;
  switch (step_) {
    // Ended reports completion even when the block was destroyed mid-step, so an owner waiting for
    // it is released.
    case Step::None:
    case Step::Ended:
      completed_ = step_ == Step::Ended || completed_;
      return false;
    case Step::Delay:
      // The delay request is not honoured: the owner pumps once per update.
      step_ = Step::Prepare;
      return true;
    case Step::Prepare:
      block->LockStartMovementPositions();
      block->PrepareMove(direction_);
      startTime_ = clock_.Time();
      step_ = Step::Animate;
      [[fallthrough]];
    case Step::Animate:
      Animate(*block);
      return step_ != Step::Ended;
  }
  return false;
}

void EnemyMover::Animate(BlockBaseView& block) {
  const double now = clock_.Time();
  const double duration = parameters_.duration;
  // Progress is elapsed time over duration: 0.1 s into 0.4 s gives 0.25. A zero duration skips
  // this branch, so nothing is divided by it.
  if (now < startTime_ + duration) {
    if (parameters_.MoveFunction) parameters_.MoveFunction(block, float((now - startTime_) / duration), direction_);
    return;
  }
  if (parameters_.MoveFunction) parameters_.MoveFunction(block, 1.0f, direction_);
  completed_ = true;
  step_ = Step::Ended;
}

void EnemyMover::SetDirection(glm::ivec2 direction) {
  cellShift_ = direction;
  direction_ = glm::vec3(float(direction.x), 0.0f, float(direction.y));
}

void EnemyMover::ShiftCell() {
  if (BlockBaseView* block = block_.Get()) block->CellPosition += cellShift_;
}

}  // namespace mg
