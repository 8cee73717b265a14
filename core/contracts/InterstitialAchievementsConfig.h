#pragma once
// The remote configuration of the in-play achievement rewards: which achievements offer a
// reward window, how often, and what the window pays. A member missing from its key is 0 or
// false, so an achievement without configuration never offers anything.
#include "platform/reflect/Field.h"

namespace mg {

/// Every EnemiesKilledStep blocks destroyed.
struct EnemiesAchievementConfig {
  int EnemiesKilledStep = 0;
  bool Enabled = false;
  int CooldownSeconds = 0;

  static auto Describe() {
    using C = EnemiesAchievementConfig;
    return Fields(Field("EnemiesKilledStep", &C::EnemiesKilledStep), Field("Enabled", &C::Enabled),
                  Field("CooldownSeconds", &C::CooldownSeconds));
  }
};

/// A merge that reaches at least MinimumTowerLevelToMerge.
struct MergeAchievementConfig {
  int MinimumTowerLevelToMerge = 0;
  bool Enabled = false;
  int CooldownSeconds = 0;

  static auto Describe() {
    using C = MergeAchievementConfig;
    return Fields(Field("MinimumTowerLevelToMerge", &C::MinimumTowerLevelToMerge), Field("Enabled", &C::Enabled),
                  Field("CooldownSeconds", &C::CooldownSeconds));
  }
};

/// A boss of at least MinimumBossHP hit points destroyed.
struct BossesAchievementConfig {
  int MinimumBossHP = 0;
  bool Enabled = false;
  int CooldownSeconds = 0;

  static auto Describe() {
    using C = BossesAchievementConfig;
    return Fields(Field("MinimumBossHP", &C::MinimumBossHP), Field("Enabled", &C::Enabled),
                  Field("CooldownSeconds", &C::CooldownSeconds));
  }
};

/// Every GemCollectionStep gem blocks collected.
struct GemsAchievementConfig {
  int GemCollectionStep = 0;
  bool Enabled = false;
  int CooldownSeconds = 0;

  static auto Describe() {
    using C = GemsAchievementConfig;
    return Fields(Field("GemCollectionStep", &C::GemCollectionStep), Field("Enabled", &C::Enabled),
                  Field("CooldownSeconds", &C::CooldownSeconds));
  }
};

/// What every achievement reward window shares.
struct GeneralAchievementConfig {
  /// Seconds between two reward windows.
  int GameplayRewardCooldown = 0;
  /// Gems a reward window pays.
  int RewardAmount = 0;
  /// The factor watching the window's ad applies.
  int RewardMultiplier = 0;
  /// Seconds after an ad before the next window.
  int AdsCooldown = 0;
  int MinimumTurnToShow = 0;

  static auto Describe() {
    using C = GeneralAchievementConfig;
    return Fields(Field("GameplayRewardCooldown", &C::GameplayRewardCooldown), Field("RewardAmount", &C::RewardAmount),
                  Field("RewardMultiplier", &C::RewardMultiplier), Field("AdsCooldown", &C::AdsCooldown),
                  Field("MinimumTurnToShow", &C::MinimumTurnToShow));
  }
};

class InterstitialAchievementsConfig {
 public:
  EnemiesAchievementConfig Enemies;
  MergeAchievementConfig Merge;
  BossesAchievementConfig Bosses;
  GemsAchievementConfig Gems;
  GeneralAchievementConfig General;

  static auto Describe() {
    using C = InterstitialAchievementsConfig;
    return Fields(Field("Enemies", &C::Enemies).ConfigKey("interstitial_enemies"),
                  Field("Merge", &C::Merge).ConfigKey("interstitial_merge"),
                  Field("Bosses", &C::Bosses).ConfigKey("interstitial_bosses"),
                  Field("Gems", &C::Gems).ConfigKey("interstitial_gems"),
                  Field("General", &C::General).ConfigKey("interstitial_achievement_general"));
  }
};

}  // namespace mg
