#pragma once
// The game's account with the ad mediation service: "Settings/ApplovinMaxSettingsData".
// Account identifiers belong to the game's configuration, not to its code.
#include <string>

#include "core/settings/SettingsAssetHolder.h"
#include "platform/reflect/Field.h"

namespace mg {

struct ApplovinMaxSettingsData {
  /// The account's SDK key (86 letters, digits, hyphens and underscores).
  std::string SdkKey;
  /// The ad units, each 16 lowercase hexadecimal digits.
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;

  static auto Describe() {
    return Fields(Field("SdkKey", &ApplovinMaxSettingsData::SdkKey),
                  Field("InterstitialAdUnitId", &ApplovinMaxSettingsData::InterstitialAdUnitId),
                  Field("RewardedAdUnitId", &ApplovinMaxSettingsData::RewardedAdUnitId),
                  Field("BannerAdUnitId", &ApplovinMaxSettingsData::BannerAdUnitId));
  }
};

class ApplovinMaxSettings : public InspectorSettings<ApplovinMaxSettingsData> {};

}  // namespace mg
