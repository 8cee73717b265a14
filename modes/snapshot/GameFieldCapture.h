#pragma once
// Takes a run's board as a save keeps it: the spawn slot's counters, the grid's defenders by
// slot and the enemy blocks by kind and cell. Both modes' saves capture through it.
#include "board/field/SerializedGameField.h"

namespace mg {

class IDefenderSpawnProvider;
class IDefenceField;
class IEnemyField;

/// A new snapshot of the live board. Defenders keep type and level only (unlocked; the board
/// derives the rest when it loads them); gem blocks keep their cell only.
SerializedGameField CaptureGameField(const IDefenderSpawnProvider& spawn, const IDefenceField& grid,
                                     IEnemyField& enemies);

}  // namespace mg
