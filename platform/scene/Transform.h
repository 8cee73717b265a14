#pragma once
// The placement of an object: local position, rotation and scale relative to its
// parent, the world placement derived from the parent chain, and the hierarchy. The
// world matrix and rotation are kept until this transform, an ancestor or the parent link
// changes.
// Errors: throws std::out_of_range for a child index it does not have.
#include <cstdint>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace mg {

class GameObject;

/// Which axes Translate and Rotate work in.
enum class Space { Self, World };

class Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  /// The object this transform belongs to.
  GameObject& gameObject() const { return *owner_; }

  // Local placement (relative to the parent).
  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    Changed();
  }
  const glm::quat& LocalRotation() const { return localRotation_; }
  /// Normalised when set; the Euler forms below convert to and from it.
  void SetLocalRotation(const glm::quat& rotation);
  /// Local rotation as Euler degrees, each in [0, 360).
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  const glm::vec3& LocalScale() const { return localScale_; }
  /// Per axis; zero or negative scales are kept as given.
  void SetLocalScale(const glm::vec3& scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Changed();
  }

  // World placement: the setters work out the local placement under the current parent.
  // Euler angles are degrees in the scene's order (z, then x, then y).
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat Rotation() const;
  /// The world rotation; setting it normalises and works out the local rotation.
  void SetRotation(const glm::quat& rotation);
  /// The world rotation as Euler degrees, in the order above.
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  /// Both world values at once, position first.
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
  /// World scale as the product of the scales up the chain (exact without skew).
  glm::vec3 LossyScale() const;

  /// Translation * rotation * scale of the local placement.
  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  /// Brings the kept world matrix and rotation up to date and returns a count that moves on
  /// whenever they were worked out again: what is derived from the world placement (a
  /// collider's world box) is kept until the count moves.
  std::uint64_t WorldVersion() const;

  /// Local point to world point (and back), with position, rotation and scale.
  glm::vec3 TransformPoint(const glm::vec3& point) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
  /// Local direction to world direction (rotation only; length kept), and back.
  glm::vec3 TransformDirection(const glm::vec3& direction) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
  /// Local vector to world vector (rotation and scale, no position), and back.
  glm::vec3 TransformVector(const glm::vec3& vector) const;
  glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

  /// The world directions of local +z, +x and +y.
  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  /// Turns +z toward a world point, with +y toward worldUp.
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  /// Moves by delta, in local axes (Self) or world axes.
  void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
  /// Rotates by Euler degrees about local axes (Self) or world axes.
  void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);

  // Hierarchy.
  /// The parent's transform, or nullptr for a scene root.
  Transform* Parent() const;
  /// Moves under parent (nullptr: a root of its scene) as the last child. With
  /// worldPositionStays the world placement is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  /// The top transform of this hierarchy.
  Transform& Root();
  int ChildCount() const;
  /// The child at index; throws std::out_of_range.
  Transform& GetChild(int index) const;
  /// Position among the siblings (or among the scene's roots).
  int GetSiblingIndex() const;
  /// Moves among the siblings; out-of-range indexes clamp to the ends.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// The descendant at a name path ("Panel/Button"), including inactive ones, or nullptr.
  Transform* Find(std::string_view path) const;
  /// Whether this is ancestor or below it (true for ancestor itself).
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  /// Forgets the kept world matrix and rotation here and below (what is stale above is
  /// stale below).
  void Changed();

  GameObject* owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool worldStale_ = true;
  mutable bool rotationStale_ = true;
  mutable std::uint64_t worldVersion_ = 1;
};

}  // namespace mg
