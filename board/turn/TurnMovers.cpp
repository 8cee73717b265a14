#include "board/turn/TurnMovers.h"

#include <algorithm>
#include <limits>

#include "board/blocks/BlockBaseView.h"

namespace mg {

TurnMovers::TurnMovers(const IClock& clock, const FieldModel& layout, const EnemyFieldAnimationParameters& animation,
                       int gapRow)
    : clock_(clock), rowSpace_(layout.Space().y), gapSpace_(layout.DefenceEnemySpace()), gapRow_(gapRow),
      lineDelay_(animation.lineMovementDelay), columnDelay_(animation.horizontalMovementDelay),
      duration_(animation.moveDuration) {}

MoveBlockParameters TurnMovers::Parameters(const BlockBaseView& block, int minRow) const {
  MoveBlockParameters p;
  p.delay = -(lineDelay_ * float(block.CellPosition.y - minRow) + columnDelay_ * float(block.CellPosition.x));
  p.duration = duration_;
  p.MoveFunction = [rowSpace = rowSpace_, gapSpace = gapSpace_, gapRow = gapRow_](BlockBaseView& moved, float e,
                                                                                   glm::vec3 direction) {
    if (moved.CellPosition.y < gapRow) {
      moved.ApplyFinalMovement(e, gapSpace, direction);
    } else {
      moved.ApplyDefaultMovement(e, rowSpace, direction);
    }
  };
  return p;
}

TurnMovers::Entry& TurnMovers::Start(BlockBaseView& block, glm::ivec2 direction, int minRow) {
  entries_.push_back(Entry{EnemyMover(direction, clock_)});
  Entry& entry = entries_.back();
  entry.mover.StartMove(block, Parameters(block, minRow));
  return entry;
}

bool TurnMovers::AnyRunning() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.running; });
}

int TurnMovers::MinRow(const IEnemyField::BlockList& blocks) {
  int lowest = std::numeric_limits<int>::max();
  for (const auto& handle : blocks) {
    if (const BlockBaseView* block = handle.Get()) lowest = std::min(lowest, block->CellPosition.y);
  }
  return lowest == std::numeric_limits<int>::max() ? 0 : lowest;
}

void TurnMovers::TakeOut(IEnemyField::BlockList* blocks, const Handle<BlockBaseView>& block, bool wasted) {
  BlockBaseView* live = block.Get();
  if (live != nullptr) live->Destroy(wasted);
  if (blocks == nullptr) return;
  if (live != nullptr) {
    std::erase_if(*blocks, [live](const Handle<BlockBaseView>& listed) { return listed.Get() == live; });
  }
  // A block whose object has already gone leaves no entry either.
  std::erase_if(*blocks, [](const Handle<BlockBaseView>& listed) { return !listed.Valid(); });
}

std::vector<bool> TurnMovers::DangerFlags(const IEnemyField::BlockList* blocks, int width, int dangerZoneIndex) {
  std::vector<bool> flags(std::size_t(std::max(0, width)), false);
  if (blocks == nullptr) return flags;
  for (const auto& handle : *blocks) {
    const BlockBaseView* block = handle.Get();
    if (block == nullptr) continue;
    const int column = block->CellPosition.x;
    if (column < 0 || column >= width) continue;
    if (block->CellPosition.y < dangerZoneIndex) flags[std::size_t(column)] = true;
  }
  return flags;
}

}  // namespace mg
