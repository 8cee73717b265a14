#pragma once
// What the enemy move and the rewind share: one mover per block, all started in the same
// update and pumped by their owner once per update; the step that rolls a block one cell or
// hops it across the gap between the defence and the enemy field; taking a block off the
// field; and the columns in danger once the blocks stand still.
#include <glm/vec2.hpp>
#include <vector>

#include "board/field/EnemyMover.h"
#include "board/field/FieldSettingsData.h"
#include "board/field/IEnemyField.h"

namespace mg {

class BlockBaseView;
class IClock;

class TurnMovers {
 public:
  /// One block's mover and how many steps it has made besides its first.
  struct Entry {
    EnemyMover mover;
    int steps = 0;
    bool running = true;
  };

  /// The step hops the gap for a block whose row (already shifted) is below gapRow: 0 on
  /// the way into the defence, 1 on the way back out.
  TurnMovers(const IClock& clock, const FieldModel& layout, const EnemyFieldAnimationParameters& animation,
             int gapRow);

  /// Room for a move of `count` blocks, so starting them never moves the entries.
  void Reserve(std::size_t count) { entries_.reserve(count); }
  /// Starts a step of the block in that direction; its cell changes now. minRow is the
  /// lowest row of the move, which the (unhonoured) delay is measured from.
  Entry& Start(BlockBaseView& block, glm::ivec2 direction, int minRow);
  /// Advances every running mover once, in start order; onFinished(entry) is called for each
  /// that has ended and may start a further step with entry.mover.Repeat (then set
  /// entry.running again).
  template <typename OnFinished>
  void Pump(OnFinished&& onFinished) {
    for (Entry& entry : entries_) {
      if (!entry.running || entry.mover.MoveNext()) continue;
      entry.running = false;
      onFinished(entry);
    }
  }
  void Pump() {
    Pump([](Entry&) {});
  }
  bool AnyRunning() const;

  /// The lowest row among the live blocks (0 for none).
  static int MinRow(const IEnemyField::BlockList& blocks);
  /// Destroys the block and makes sure it is off the live list. Destroying comes first: the
  /// field takes a destroyed block off its list itself and announces it, which it would not
  /// do for a block already taken off.
  static void TakeOut(IEnemyField::BlockList* blocks, const Handle<BlockBaseView>& block, bool wasted);
  /// One flag per column: set where a live block stands below the danger row.
  static std::vector<bool> DangerFlags(const IEnemyField::BlockList* blocks, int width, int dangerZoneIndex);

 private:
  MoveBlockParameters Parameters(const BlockBaseView& block, int minRow) const;

  const IClock& clock_;
  float rowSpace_;
  float gapSpace_;
  int gapRow_;
  float lineDelay_;
  float columnDelay_;
  float duration_;
  std::vector<Entry> entries_;
};

}  // namespace mg
