#pragma once
// One block's one-cell step, advanced by its owner once per update.
#include <glm/vec2.hpp>

#include "board/field/MoveBlockParameters.h"

namespace mg {

class BlockBaseView;

class IEnemyMover {
 public:
  virtual ~IEnemyMover() = default;
  virtual void StartMove(BlockBaseView& block, MoveBlockParameters parameters) = 0;
  virtual bool Completed() const = 0;
  virtual BlockBaseView* Block() const = 0;
  /// Advances the step by one update; false once it has ended.
  virtual bool MoveNext() = 0;
  /// A further step of the same block in a new direction.
  virtual void Repeat(glm::ivec2 direction) = 0;
};

}  // namespace mg
