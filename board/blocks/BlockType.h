#pragma once
// Which template a hit-point block came from; saved fields are sorted by it.
#include <cstdint>

#include "platform/reflect/EnumNames.h"

namespace mg {

enum class BlockType : int { Attacker = 0, Boss = 1, MegaBoss = 2 };

constexpr auto DescribeEnum(BlockType) {
  using enum BlockType;
  return EnumNames<BlockType>({{Attacker, "Attacker"}, {Boss, "Boss"}, {MegaBoss, "MegaBoss"}});
}

}  // namespace mg
