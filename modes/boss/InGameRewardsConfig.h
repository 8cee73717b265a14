#pragma once
// Remote configuration of the rewards paid during a run ("boss_defeated_rewards").
#include "platform/reflect/Field.h"

namespace mg {

struct BossDefeatedRewardsConfig {
  /// Gems the boss window pays.
  int reward = 0;
  /// The factor watching the window's ad applies to the reward.
  int adMultiplier = 1;
  /// Whether the boss window opens at all.
  bool Enabled = false;
  /// The Endless score from which closing the window shows an interstitial.
  int minScoreToShowInterstitial = 0;

  static auto Describe() {
    return Fields(Field("reward", &BossDefeatedRewardsConfig::reward),
                  Field("adMultiplier", &BossDefeatedRewardsConfig::adMultiplier),
                  Field("Enabled", &BossDefeatedRewardsConfig::Enabled),
                  Field("minScoreToShowInterstitial", &BossDefeatedRewardsConfig::minScoreToShowInterstitial));
  }
};

class InGameRewardsConfig {
 public:
  BossDefeatedRewardsConfig BossDefeatedRewards;

  static auto Describe() {
    return Fields(Field("BossDefeatedRewards", &InGameRewardsConfig::BossDefeatedRewards).ConfigKey("boss_defeated_rewards"));
  }
};

}  // namespace mg
