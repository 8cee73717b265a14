#pragma once
// Where the game offers a rewarded ad. A value's name, not its number, is the placement text
// the advertiser and the analytics see ("Revive", "DoubleBossReward").
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/reflect/EnumNames.h"

namespace mg {

enum class AdPlacement : std::int32_t {
  /// Ad buttons set up in layouts.
  DefaultRewardedVideo = 0,
  /// The last-chance window's revive.
  Revive = 1,
  /// The add-key ability's ad and its availability check.
  AddKey = 2,
  DestroyBottomLineAbility = 3,
  FreezeAbility = 4,
  HalveHitPointsAbility = 5,
  DoubleGoalReward = 6,
  Headstart = 7,
  DoubleGemsAtGameOver = 8,
  DoubleBossReward = 9,
  GemsShop = 10,
  ExtraBoosterOnUnlock = 11,
  OnGoalCompleteClose = 12,
  /// One of the random bonus's two ads.
  RandomAbilityLaser = 13,
  /// The ability window, one placement per ability it offers.
  AddKeyWindow = 14,
  DestroyBottomLineAbilityWindow = 15,
  FreezeAbilityWindow = 16,
  HalveHitPointsAbilityWindow = 17,
  /// The random bonus's other ad.
  RandomAbilityGems = 18,
  GameplayRewardMultiplier = 19,
  /// Interstitials shown as the achievement reward window and the boss window close.
  GameplayRewardCloseWindow = 20,
  BossRewardCloseWindow = 21,
};

constexpr auto DescribeEnum(AdPlacement) {
  using enum AdPlacement;
  return mg::EnumNames<AdPlacement>({{DefaultRewardedVideo, "DefaultRewardedVideo"},
                                     {Revive, "Revive"},
                                     {AddKey, "AddKey"},
                                     {DestroyBottomLineAbility, "DestroyBottomLineAbility"},
                                     {FreezeAbility, "FreezeAbility"},
                                     {HalveHitPointsAbility, "HalveHitPointsAbility"},
                                     {DoubleGoalReward, "DoubleGoalReward"},
                                     {Headstart, "Headstart"},
                                     {DoubleGemsAtGameOver, "DoubleGemsAtGameOver"},
                                     {DoubleBossReward, "DoubleBossReward"},
                                     {GemsShop, "GemsShop"},
                                     {ExtraBoosterOnUnlock, "ExtraBoosterOnUnlock"},
                                     {OnGoalCompleteClose, "OnGoalCompleteClose"},
                                     {RandomAbilityLaser, "RandomAbilityLaser"},
                                     {AddKeyWindow, "AddKeyWindow"},
                                     {DestroyBottomLineAbilityWindow, "DestroyBottomLineAbilityWindow"},
                                     {FreezeAbilityWindow, "FreezeAbilityWindow"},
                                     {HalveHitPointsAbilityWindow, "HalveHitPointsAbilityWindow"},
                                     {RandomAbilityGems, "RandomAbilityGems"},
                                     {GameplayRewardMultiplier, "GameplayRewardMultiplier"},
                                     {GameplayRewardCloseWindow, "GameplayRewardCloseWindow"},
                                     {BossRewardCloseWindow, "BossRewardCloseWindow"}});
}

/// The placement text of a value ("Revive"); the number as text for a value without a name,
/// so an ad is never asked for under an empty placement.
inline std::string ToString(AdPlacement placement) {
  const std::string_view name = EnumToName(placement);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(placement)) : std::string(name);
}

}  // namespace mg
