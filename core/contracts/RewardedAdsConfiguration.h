#pragma once
// The remote configuration of the rewarded ads the ability windows offer ("rewardedAd_UseAbility").
#include "platform/reflect/Field.h"

namespace mg {

struct UseAbilityPlacement {
  /// The ability window offers to use its ability for an ad.
  bool CanUseAbilityForAd = false;
  /// Carried by the configuration; nothing reads it.
  bool PlacementEnabled = false;

  static auto Describe() {
    return Fields(Field("CanUseAbilityForAd", &UseAbilityPlacement::CanUseAbilityForAd),
                  Field("PlacementEnabled", &UseAbilityPlacement::PlacementEnabled));
  }
};

class RewardedAdsConfiguration {
 public:
  UseAbilityPlacement UseAbilityPlacementConfig;

  static auto Describe() {
    return Fields(Field("UseAbilityPlacementConfig", &RewardedAdsConfiguration::UseAbilityPlacementConfig)
                      .ConfigKey("rewardedAd_UseAbility"));
  }
};

}  // namespace mg
