#pragma once
// Children in a grid of equal cells, filled row by row (startAxis horizontal) or
// column by column, with the column or row count fixed or, when flexible, as many
// as fit the group. The alignment places the whole block of cells.
// Errors: none; a column or row count below 1 counts as 1.
#include <glm/vec2.hpp>

#include "platform/reflect/EnumNames.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace mg {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };
  friend constexpr auto DescribeEnum(Axis) {
    using enum Axis;
    return mg::EnumNames<Axis>({{Horizontal, "horizontal"}, {Vertical, "vertical"}});
  }
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  friend constexpr auto DescribeEnum(Constraint) {
    using enum Constraint;
    return mg::EnumNames<Constraint>({{Flexible, "flexible"}, {FixedColumnCount, "fixedColumnCount"},
                                     {FixedRowCount, "fixedRowCount"}});
  }

  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  /// Columns and rows for a number of children at the group's current size.
  glm::ivec2 GridSize(int count) const;
  /// The whole block of cells plus padding (just the padding with no children); ApplyLayout
  /// places and sizes each active child in its cell.
  glm::vec2 PreferredSize() const override;
  std::uint64_t ParameterStamp() const override {
    return StampOf(LayoutGroup::ParameterStamp(), cellSize, spacing, startAxis, constraint, constraintCount);
  }
  void ApplyLayout() override;
  static auto Describe() {
    return mg::Fields(LayoutGroup::Describe(), mg::Field("cellSize", &GridLayoutGroup::cellSize),
                      mg::Field("spacing", &GridLayoutGroup::spacing), mg::Field("startAxis", &GridLayoutGroup::startAxis),
                      mg::Field("constraint", &GridLayoutGroup::constraint),
                      mg::Field("constraintCount", &GridLayoutGroup::constraintCount));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;
};

}  // namespace mg
