#pragma once
// A boss fight as a run's save keeps it: the boss turns played, the way and the cell the
// boss stood on when the fight began. A member of the Endless save and of a Daily day's save.
#include <optional>
#include <vector>

#include "core/contracts/BossMoveDirection.h"
#include "platform/reflect/Field.h"

namespace mg {

struct BossFightSave {
  /// Boss turns already played.
  int BossFightWave = 0;
  /// The way, one direction per boss turn; absent (and not written) for a reset fight.
  std::optional<std::vector<BossMoveDirection>> Way;
  int BossSpawnX = 0;
  int BossSpawnY = 0;

  friend bool operator==(const BossFightSave&, const BossFightSave&) = default;
  static auto Describe() {
    return Fields(Field("BossFightWave", &BossFightSave::BossFightWave), Field("Way", &BossFightSave::Way),
                  Field("BossSpawnX", &BossFightSave::BossSpawnX), Field("BossSpawnY", &BossFightSave::BossSpawnY));
  }
};

}  // namespace mg
