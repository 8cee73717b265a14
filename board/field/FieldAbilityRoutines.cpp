/*
 * Picks the blocks that the two field abilities hit and runs the hits as timed routines. The
 * pickers copy handles out of the live list, so blocks leaving that list during the waits do not
 * disturb the loops. The routines look up each handle again right before its hit, and call done
 * once after the last one.
 */
#include "board/field/FieldAbilityRoutines.h"

#include <algorithm>
#include <limits>

#include "board/blocks/BlockBaseView.h"
#include "board/blocks/DamageReceivedData.h"
#include "board/field/HalvedDamage.h"
#include "board/field/IDefenderSpawnProvider.h"
#include "core/random/RandomExtensions.h"

namespace mg {
namespace {

BlockBaseView* Alive(const Handle<BlockBaseView>& handle) {
  BlockBaseView* block = handle.Get();
  return block != nullptr && !block->WasDestroyed() ? block : nullptr;
}

}  // namespace

FieldAbilityRoutines::BlockList FieldAbilityRoutines::BottomLine(const BlockList& blocks) {
  // The largest int stands for "no row yet"; with no live block it stays, nothing matches it and
  // the result is empty.
  int line = std::numeric_limits<int>::max();
  for (const auto& handle : blocks) {
    if (BlockBaseView* block = Alive(handle)) line = std::min(line, block->CellPosition.y);
  }
  BlockList result;
  for (const auto& handle : blocks) {
    if (BlockBaseView* block = Alive(handle); block != nullptr && block->CellPosition.y == line) {
      result.push_back(handle);
    }
  }
  std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
    // Nothing runs between the filter and the sort that could destroy a block, so the handles are
    // used without a check.
    return a.Get()->CellPosition.x < b.Get()->CellPosition.x;
  });
  return result;
}

FieldAbilityRoutines::BlockList FieldAbilityRoutines::HalveOrder(const BlockList& blocks, IRandomSource& random) {
  BlockList result;
  for (const auto& handle : blocks) {
    if (BlockBaseView* block = Alive(handle); block != nullptr && block->IsBlock()) result.push_back(handle);
  }
  Shuffle(result, random);
  return result;
}

Routine FieldAbilityRoutines::DestroyBottomLine(BlockList line, IDefenderSpawnProvider* spawn,
                                                std::function<void()> done) {
  co_await WaitSeconds{kLineEffectSeconds};
  for (const auto& handle : line) {
    // A block hit or moved off by the turn while this waited is not hit again.
    BlockBaseView* block = Alive(handle);
    if (block == nullptr) continue;
    // The damage is the block's hit points at this moment, not those it had when the line was
    // picked.
    const DamageReceivedData result = block->ReceiveDamage(block->Hp());
    if (result.keys > 0 && spawn != nullptr) spawn->AddOneKey(false);
    co_await WaitSeconds{kLineBlockSeconds};
  }
  if (done) done();
}

Routine FieldAbilityRoutines::HalveHitPoints(BlockList blocks, bool destroyIfOne,
                                             std::function<void(glm::vec3)> effect, std::function<void()> done) {
  for (const auto& handle : blocks) {
    BlockBaseView* block = Alive(handle);
    if (block == nullptr) continue;
    // Read before the hit, because the block may be destroyed by it and the effect still needs the
    // place.
    const glm::vec3 position = block->transform().Position();
    block->ReceiveDamage(HalvedDamage(block->Hp(), destroyIfOne));
    if (effect) effect(position);
    co_await WaitSeconds{kHalveBlockSeconds};
  }
  if (done) done();
}

}  // namespace mg
