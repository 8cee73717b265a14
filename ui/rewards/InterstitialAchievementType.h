#pragma once
#include "platform/reflect/EnumNames.h"

namespace mg {

/// What an in-play achievement reward was earned for.
enum class InterstitialAchievementType : int { Boss = 0, Enemy = 1, Merge = 2, Gems = 3 };

constexpr auto DescribeEnum(InterstitialAchievementType) {
  using enum InterstitialAchievementType;
  return EnumNames<InterstitialAchievementType>({{Boss, "Boss"}, {Enemy, "Enemy"}, {Merge, "Merge"}, {Gems, "Gems"}});
}

}  // namespace mg
