#pragma once
// The two abilities that hit the enemy field: clearing the lowest row and halving every
// hit-point block. Both work on the blocks taken when they start and skip any that left
// the field while they waited.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/async/Routine.h"
#include "platform/scene/Handle.h"

namespace mg {

class BlockBaseView;
class IDefenderSpawnProvider;
class IRandomSource;

struct FieldAbilityRoutines {
  using BlockList = std::vector<Handle<BlockBaseView>>;

  static constexpr double kLineEffectSeconds = 1.1;
  static constexpr double kLineBlockSeconds = 0.08;
  static constexpr double kHalveBlockSeconds = 0.025;

  /// The live blocks of the lowest occupied row, by column (stable for equal columns).
  static BlockList BottomLine(const BlockList& blocks);
  /// The live hit-point blocks in a random order.
  static BlockList HalveOrder(const BlockList& blocks, IRandomSource& random);

  /// After the line effect, destroys each block by its own hit points, one every
  /// kLineBlockSeconds; a block that yields keys gives the spawn slot one. Then done.
  static Routine DestroyBottomLine(BlockList line, IDefenderSpawnProvider* spawn, std::function<void()> done);
  /// Halves each block (HalvedDamage), plays effect at its position, waits
  /// kHalveBlockSeconds; then done. With no block, done runs inside the first step.
  static Routine HalveHitPoints(BlockList blocks, bool destroyIfOne, std::function<void(glm::vec3)> effect,
                                std::function<void()> done);
};

}  // namespace mg
