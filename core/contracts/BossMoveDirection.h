#pragma once
#include "platform/reflect/EnumNames.h"

namespace mg {

/// One step of a mega boss's way. The values are stored in saves (by name); the opposite of a
/// direction is its bitwise complement (Down and Up, Left and Right).
enum class BossMoveDirection : int { Down = 1, Left = 2, Up = -2, Right = -3 };

constexpr auto DescribeEnum(BossMoveDirection) {
  using enum BossMoveDirection;
  return mg::EnumNames<BossMoveDirection>({{Down, "Down"}, {Left, "Left"}, {Up, "Up"}, {Right, "Right"}});
}

}  // namespace mg
