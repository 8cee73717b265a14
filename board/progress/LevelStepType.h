#pragma once

#include "platform/reflect/EnumNames.h"

namespace mg {

/// What a step of the level's progress bar carries.
enum class LevelStepType : int { Empty = 0, Key = 1, Gem = 2 };

constexpr auto DescribeEnum(LevelStepType) {
  using enum LevelStepType;
  return mg::EnumNames<LevelStepType>({{Empty, "Empty"}, {Key, "Key"}, {Gem, "Gem"}});
}

}  // namespace mg
