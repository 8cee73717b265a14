#pragma once
#include "platform/reflect/Field.h"

namespace mg {

/// The interstitial shown when a merge reaches a new tier.
struct MergeNewTierPlacement {
  bool PlacementEnabled = false;
  /// The least tier that shows it.
  int MinimumTierToShow = 0;

  static auto Describe() {
    return Fields(Field("PlacementEnabled", &MergeNewTierPlacement::PlacementEnabled),
                  Field("MinimumTierToShow", &MergeNewTierPlacement::MinimumTierToShow));
  }
};

/// The remote configuration of the game's interstitial placements that the board reads.
class InterstitialAdsConfiguration {
 public:
  MergeNewTierPlacement MergeNewTierCfg;

  static auto Describe() {
    return Fields(Field("MergeNewTierCfg", &InterstitialAdsConfiguration::MergeNewTierCfg).ConfigKey("interstitial_MergeNewTier"));
  }
};

}  // namespace mg
