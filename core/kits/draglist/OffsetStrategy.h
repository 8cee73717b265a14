#pragma once
// Where an entry of a draggable list sits relative to its slot: straight on the list's axis,
// or bent along a circle that touches the axis at the list's origin. Offsets are in list terms:
// x across the list, y along its base vector.
#include <glm/vec3.hpp>

namespace mg {

class OffsetStrategy {
 public:
  virtual ~OffsetStrategy() = default;
  /// The entry's displacement for a slot `myY` along the list from its origin.
  virtual glm::vec3 GetOffsetAt(float myY) const = 0;
};

class NoOffsetStrategy : public OffsetStrategy {
 public:
  glm::vec3 GetOffsetAt(float) const override { return glm::vec3(0.0f); }
};

class CircularOffsetStrategy : public OffsetStrategy {
 public:
  explicit CircularOffsetStrategy(float radiusPx) : RadiusPx(radiusPx) {}
  /// Beyond a quarter turn the entry stays at the circle's end (θ clamped to ±π/2); a radius of
  /// 0 or less bends nothing.
  glm::vec3 GetOffsetAt(float myY) const override;

  float RadiusPx;
};

}  // namespace mg
