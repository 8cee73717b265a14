#pragma once
// A named board layout and every position derived from it. The board plane is x
// across the columns and z from the defence toward the enemies (y is up); a cell is
// 1 × 1 and `space` is the gap between neighbouring cells.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/FieldCodecs.h"
#include "platform/reflect/Field.h"

namespace mg {

/// Margins as fractions of the viewport, measured inwards from each edge.
struct RectOffsetFloat {
  float top = 0;
  float bottom = 0;
  float left = 0;
  float right = 0;

  bool operator==(const RectOffsetFloat&) const = default;

  static auto Describe() {
    using R = RectOffsetFloat;
    return mg::Fields(mg::Field("top", &R::top), mg::Field("bottom", &R::bottom), mg::Field("left", &R::left),
                      mg::Field("right", &R::right));
  }
};

/// The field's outer points for fitting the view; `margin` is the layout's own.
struct FieldCorners {
  glm::vec3 top{0};
  glm::vec3 bottom{0};
  glm::vec3 left{0};
  glm::vec3 right{0};
  RectOffsetFloat margin;
};

/// Positions laid out [column][row].
using PositionGrid = std::vector<std::vector<glm::vec3>>;

class FieldModel {
 public:
  std::string name;
  int width = 7;
  int defenseRows = 3;
  int enemiesRows = 7;
  glm::vec2 space{0.1f, 0.1f};
  float defenceEnemySpace = 1;
  RectOffsetFloat cameraMargin;
  float spawnVerticalSize = 2;
  glm::vec2 defaultFieldPlaneSize{0};
  glm::vec2 defaultFieldPlaneOutlineSize{0};
  float defaultFieldPlanePositionZ = 0;
  float defaultFieldPlaneOutlinePositionZ = 0;

  bool operator==(const FieldModel&) const = default;

  static auto Describe() {
    using F = FieldModel;
    return mg::Fields(mg::Field("name", &F::name), mg::Field("width", &F::width),
                      mg::Field("defenseRows", &F::defenseRows), mg::Field("enemiesRows", &F::enemiesRows),
                      mg::Field("space", &F::space), mg::Field("defenceEnemySpace", &F::defenceEnemySpace),
                      mg::Field("cameraMargin", &F::cameraMargin), mg::Field("spawnVerticalSize", &F::spawnVerticalSize),
                      mg::Field("defaultFieldPlaneSize", &F::defaultFieldPlaneSize),
                      mg::Field("defaultFieldPlaneOutlineSize", &F::defaultFieldPlaneOutlineSize),
                      mg::Field("defaultFieldPlanePositionZ", &F::defaultFieldPlanePositionZ),
                      mg::Field("defaultFieldPlaneOutlinePositionZ", &F::defaultFieldPlaneOutlinePositionZ));
  }

  const std::string& Name() const { return name; }
  int Width() const { return width; }
  int DefenseRows() const { return defenseRows; }
  int EnemyRows() const { return enemiesRows; }
  glm::vec2 Space() const { return space; }
  float DefenceEnemySpace() const { return defenceEnemySpace; }

  /// Centre of the defender slot in column 0, row 0 (the back row).
  glm::vec3 LeftBackDefenceCorner() const;
  /// Centre of the enemy cell in column 0, row 0 (next to the defence).
  glm::vec3 LeftBackEnemyCorner() const;
  /// Enemy cell centres [W][E].
  PositionGrid GetEnemyCellPositions() const;
  /// Danger-zone cell centres, one per column, in the gap before enemy row 0.
  std::vector<glm::vec3> GetDangerZonePositions() const;
  /// Defender slot centres [W][D]; row D − 1 is the front row.
  PositionGrid GetDefenderCellPositions() const;
  /// Centre of the spawn slot, 1.6 behind the back row.
  glm::vec3 GetDefenderSpawnPosition() const;
  /// The field's top, bottom, left and right points for the view fit.
  FieldCorners GetFieldCorners() const;
  glm::vec3 GetFieldPlaneScale() const;
  glm::vec3 GetFieldPlanePosition() const;
  glm::vec3 GetFieldPlaneOutlineScale() const;
  glm::vec3 GetFieldPlaneOutlinePosition() const;
};

}  // namespace mg
