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

/// The per-wave interstitial: at MinimumTurnToShow, then every TurnsToRepeat waves (0: once).
struct WaveNumberPlacement {
  bool PlacementEnabled = false;
  int MinimumTurnToShow = 0;
  int TurnsToRepeat = 0;

  static auto Describe() {
    return Fields(Field("PlacementEnabled", &WaveNumberPlacement::PlacementEnabled),
                  Field("MinimumTurnToShow", &WaveNumberPlacement::MinimumTurnToShow),
                  Field("TurnsToRepeat", &WaveNumberPlacement::TurnsToRepeat));
  }
};

/// Carried by the configuration; nothing reads it.
struct KillAllPlacement {
  bool PlacementEnabled = false;
  int MinimumTurnToShow = 0;

  static auto Describe() {
    return Fields(Field("PlacementEnabled", &KillAllPlacement::PlacementEnabled),
                  Field("MinimumTurnToShow", &KillAllPlacement::MinimumTurnToShow));
  }
};

/// The interstitial at the end of a lost run, past MinTurn.
struct LostPlacement {
  bool PlacementEnabled = false;
  int MinTurn = 0;

  static auto Describe() {
    return Fields(Field("PlacementEnabled", &LostPlacement::PlacementEnabled), Field("MinTurn", &LostPlacement::MinTurn));
  }
};

/// Carried by the configuration; nothing reads it.
struct ClosePauseWindowPlacement {
  bool PlacementEnabled = false;

  static auto Describe() { return Fields(Field("PlacementEnabled", &ClosePauseWindowPlacement::PlacementEnabled)); }
};

/// Ads stay off while the Endless attempt number (0 counted as 1) is below MinAttempt.
struct DisableAdsAttemptConfig {
  int MinAttempt = 0;

  static auto Describe() { return Fields(Field("MinAttempt", &DisableAdsAttemptConfig::MinAttempt)); }
};

/// The remote configuration of the game's interstitial placements.
class InterstitialAdsConfiguration {
 public:
  WaveNumberPlacement WaveNumberCfg;
  KillAllPlacement KillAllCfg;
  LostPlacement LostCfg;
  ClosePauseWindowPlacement ClosePauseWindowCfg;
  MergeNewTierPlacement MergeNewTierCfg;
  DisableAdsAttemptConfig DisableAdsAttempt;

  static auto Describe() {
    using C = InterstitialAdsConfiguration;
    return Fields(Field("WaveNumberCfg", &C::WaveNumberCfg).ConfigKey("interstitial_WaveNumber"),
                  Field("KillAllCfg", &C::KillAllCfg).ConfigKey("interstitial_KillAll"),
                  Field("LostCfg", &C::LostCfg).ConfigKey("interstitial_Lost"),
                  Field("ClosePauseWindowCfg", &C::ClosePauseWindowCfg).ConfigKey("interstitial_ClosePauseWindow"),
                  Field("MergeNewTierCfg", &C::MergeNewTierCfg).ConfigKey("interstitial_MergeNewTier"),
                  Field("DisableAdsAttempt", &C::DisableAdsAttempt).ConfigKey("interstitial_Attempt"));
  }
};

}  // namespace mg
