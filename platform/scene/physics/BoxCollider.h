#pragma once
// A box collider: a box of `size` around `center`, both in the object's own space,
// turned and scaled with the object. Template fields: "center" [x,y,z], "size" [x,y,z].
// Errors: a malformed template field throws std::invalid_argument naming it.
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/physics/Collider.h"

namespace mg {

class BoxCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  /// The box in world space (exact unless a parent chain skews it). Kept until the
  /// transform's world placement, center or size changes: bullets cast against every box
  /// each update, and most boxes stand still.
  const OrientedBox& WorldBox() const;

  /// The Collider queries (Collider.h) for WorldBox.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
               glm::vec3& normal) const override;
  glm::vec3 ClosestPoint(const glm::vec3& point) const override;
  bool Overlaps(const OrientedBox& box) const override;
  glm::vec3 WorldCenter() const override;
  float BoundingRadius() const override;

  static auto Describe() {
    return Fields(Field("center", &BoxCollider::center), Field("size", &BoxCollider::size));
  }
  /// Fields "center" and "size": a wrong shape throws std::invalid_argument; another key warns.
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  mutable OrientedBox worldBox_;
  mutable std::uint64_t boxVersion_ = 0;  // the transform's WorldVersion the box was made at
  mutable glm::vec3 boxCenter_{0.0f};
  mutable glm::vec3 boxSize_{0.0f};
};

}  // namespace mg
