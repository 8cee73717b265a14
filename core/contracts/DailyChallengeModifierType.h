#pragma once

namespace mg {

/// The Daily challenge's rule modifiers, as bits: a run's modifiers are the union of the kinds applied.
enum class DailyChallengeModifierType : int {
  None = 0,
  BlockHP = 1,
  BossHP = 2,
  DefenderDamage = 4,
  KeysX2 = 8,
  DefenderMerge = 16,
  NoKeys = 32,
  DoubleWaveProgress = 64,
};

/// How many kinds there are (bits 0 to 6).
inline constexpr int kDailyChallengeModifierKinds = 7;

}  // namespace mg
