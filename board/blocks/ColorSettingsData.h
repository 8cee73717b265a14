#pragma once
// Colours of the enemy blocks and of the boss. BlockColors[i] is the colour of a block
// with at most BlockHpSteps[i] hit points; the colour after the last step serves above it.
#include <cstdint>
#include <vector>

#include "platform/scene/FieldCodecs.h"
#include "platform/reflect/Field.h"
#include "platform/render/Color.h"

namespace mg {

struct ColorSettingsData {
  std::vector<Color> BlockColors;
  Color BossColor;
  std::vector<std::int64_t> BlockHpSteps;

  static auto Describe() {
    return mg::Fields(mg::Field("BlockColors", &ColorSettingsData::BlockColors).Tag("Header", "Blocks"),
                      mg::Field("BossColor", &ColorSettingsData::BossColor).Tag("Header", "Boss"),
                      mg::Field("BlockHpSteps", &ColorSettingsData::BlockHpSteps).Tag("Header", "Blocks"));
  }
};

}  // namespace mg
