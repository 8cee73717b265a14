#pragma once
// A hard block a level or stage wave places: its index in the wave and its hit points.
#include "platform/reflect/Field.h"

namespace mg {

struct LevelBlockPlace {
  int index = 0;
  int hp = 0;

  bool operator==(const LevelBlockPlace&) const = default;
  static auto Describe() { return Fields(Field("index", &LevelBlockPlace::index), Field("hp", &LevelBlockPlace::hp)); }
};

}  // namespace mg
