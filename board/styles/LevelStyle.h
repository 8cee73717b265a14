#pragma once
// One dress of the field: a background, the materials of the enemy cells and of the defence
// slots, and the colour of the mega boss's way. Materials and the background are resource
// paths ("Materials/Styles/MeadowCell", "Backgrounds/Meadow").
#include <string>
#include <vector>

#include "platform/scene/FieldCodecs.h"
#include "platform/reflect/Field.h"
#include "platform/render/Color.h"

namespace mg {

struct LevelStyle {
  std::string ID;
  /// The template of the background object.
  std::string LevelBG;
  Color bossWayPointColor{1, 1, 1, 1};
  std::vector<std::string> CellMaterials;
  std::vector<std::string> DefenceCellMaterials;

  bool operator==(const LevelStyle&) const = default;

  static auto Describe() {
    return mg::Fields(mg::Field("ID", &LevelStyle::ID), mg::Field("LevelBG", &LevelStyle::LevelBG),
                      mg::Field("bossWayPointColor", &LevelStyle::bossWayPointColor),
                      mg::Field("CellMaterials", &LevelStyle::CellMaterials),
                      mg::Field("DefenceCellMaterials", &LevelStyle::DefenceCellMaterials));
  }
};

}  // namespace mg
