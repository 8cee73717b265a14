#pragma once
// Moves a block's cell at once, then animates the step over the parameters' duration on
// the game clock. The first pump stands for the requested delay.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/field/IEnemyMover.h"
#include "platform/scene/Handle.h"

namespace mg {

class IClock;

class EnemyMover : public IEnemyMover {
 public:
  EnemyMover(glm::ivec2 direction, const IClock& clock);

  void StartMove(BlockBaseView& block, MoveBlockParameters parameters) override;
  bool Completed() const override { return completed_; }
  /// The moved block, or nullptr once it has been destroyed.
  BlockBaseView* Block() const override { return block_.Get(); }
  bool MoveNext() override;
  void Repeat(glm::ivec2 direction) override;

  const MoveBlockParameters& Parameters() const { return parameters_; }
  glm::vec3 Direction() const { return direction_; }
  glm::ivec2 CellShift() const { return cellShift_; }

 private:
  enum class Step { None, Delay, Prepare, Animate, Ended };

  void SetDirection(glm::ivec2 direction);
  void ShiftCell();
  void Animate(BlockBaseView& block);

  const IClock& clock_;
  Handle<BlockBaseView> block_;
  MoveBlockParameters parameters_;
  glm::ivec2 cellShift_{0, 0};
  glm::vec3 direction_{0, 0, 0};
  bool completed_ = false;
  Step step_ = Step::None;
  double startTime_ = 0;
};

}  // namespace mg
