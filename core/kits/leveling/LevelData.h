#pragma once

namespace mg {

/// One row of the level table.
struct LevelData {
  LevelData(int expNeeded, int coinsReward) : ExpNeeded(expNeeded), CoinsReward(coinsReward) {}
  /// The experience at which this level begins.
  int ExpNeeded;
  int CoinsReward;
};

}  // namespace mg
