#pragma once
// The scroll axis of a draggable list and the bend of its entries.
#include <glm/vec2.hpp>

#include "platform/reflect/EnumNames.h"

namespace mg {

enum class BaseDirection { Vertical = 0, Horizontal = 1 };

constexpr auto DescribeEnum(BaseDirection) {
  using enum BaseDirection;
  return mg::EnumNames<BaseDirection>({{Vertical, "Vertical"}, {Horizontal, "Horizontal"}});
}

enum class Offset { None = 0, Circular = 1 };

constexpr auto DescribeEnum(Offset) {
  using enum Offset;
  return mg::EnumNames<Offset>({{None, "None"}, {Circular, "Circular"}});
}

/// The list's base vector in rect units (y grows down the screen): up the screen for a vertical
/// list, to the left for a horizontal one. Positions along a list are measured on it.
inline glm::vec2 BaseVector(BaseDirection direction) {
  return direction == BaseDirection::Vertical ? glm::vec2(0, -1) : glm::vec2(-1, 0);
}

/// The axis across the list, the way an entry is pulled out: right for a vertical list, up the
/// screen for a horizontal one.
inline glm::vec2 AcrossVector(BaseDirection direction) {
  return direction == BaseDirection::Vertical ? glm::vec2(1, 0) : glm::vec2(0, -1);
}

}  // namespace mg
