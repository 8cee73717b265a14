#pragma once
// The level styles the field goes through (settings asset "Settings/LevelStyleConfigData").
#include <vector>

#include "board/styles/LevelStyle.h"
#include "platform/reflect/Field.h"

namespace mg {

struct LevelStyleConfigData {
  std::vector<LevelStyle> Styles;

  bool operator==(const LevelStyleConfigData&) const = default;

  static auto Describe() { return mg::Fields(mg::Field("Styles", &LevelStyleConfigData::Styles)); }
};

}  // namespace mg
