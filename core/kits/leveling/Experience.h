#pragma once
#include "core/kits/leveling/Defaults.h"
#include "core/kits/leveling/Leveling.h"
#include "platform/di/Inject.h"

namespace mg {

/// The player's experience points, read against the level table.
class Experience {
  Inject<Leveling> LevelTable;
  Inject<Defaults> Starting;
  MG_INJECT(LevelTable, Starting)

 public:
  void PostConstruct() {}

  int Value = 0;
  int Level() const { return LevelTable->GetLevelForExp(Value); }

  /// Adds a positive amount, at most up to one point below the start of the level after
  /// next, so one grant lifts the player by one level at most. Amounts that are not
  /// positive, or would overflow, change nothing.
  void AddExp(int amount);
  /// Adds nothing: lets watchers of the value read it again.
  void Invalidate() { Value += 0; }
  /// How much one grant may add now. Near the end of the table the last threshold is the
  /// cap: a grant may reach it, and at it nothing more is granted.
  int GetMaxAllowedExpDelta() const;
};

}  // namespace mg
