/*
 * Stores only the local placement and derives the world placement on demand. World setters convert
 * through the parent and store local values; each change marks this transform and its descendants
 * stale, and the next read works the values out again up the parent chain. The matrix and the
 * rotation go stale together but are refreshed separately, so const reads write the kept values.
 * Hierarchy calls work on the owner's sibling and child lists, which own the objects.
 */
#include "platform/scene/Transform.h"

#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace mg {

void Transform::Changed() {
  owner_->NoteChange();  // before the early return: UI placements never read the world matrix
  // Stopping here relies on a rule: refreshing a child refreshes its ancestors first, so whatever
  // is stale here is stale below. Both flags are needed, because after a child's Rotation() the
  // matrices may be stale while the rotations down to that child are fresh and must still be
  // marked.
  if (worldStale_ && rotationStale_) return;
  worldStale_ = rotationStale_ = true;
  for (const auto& child : owner_->children_) child->transform_.Changed();
}

// Unlike the position and scale setters this has no equality check, so setting the same rotation
// again still marks the subtree stale.
void Transform::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  Changed();
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation_ = QuatFromEuler(degrees);
  Changed();
}

// A point is scaled first, then rotated, then moved. With scale 2, a quarter turn about z and
// position (5,0,0), the point (1,0,0) goes to (2,0,0), (0,2,0) and finally (5,2,0).
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition_);
  matrix *= glm::mat4_cast(localRotation_);
  return glm::scale(matrix, localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  if (worldStale_) {
    const Transform* parent = Parent();
    // The recursive call brings each stale ancestor up to date, which keeps the rule that Changed
    // depends on.
    world_ = parent != nullptr ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
    worldStale_ = false;
    ++worldVersion_;
  }
  return world_;
}

// Both values are refreshed first; otherwise the count would stay put after a change nobody had
// read. One change can move it by two: a new transform starts at 1 and returns 3 on the first
// call. Compare counts for equality, not by distance.
std::uint64_t Transform::WorldVersion() const {
  if (worldStale_) LocalToWorldMatrix();
  if (rotationStale_) Rotation();
  return worldVersion_;
}

// Inverted anew on each call. It needs a non-zero scale on each axis up the chain, since a
// flattened axis cannot be undone.
glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

// Needs only the parent's matrix, so this transform's own matrix can stay stale.
glm::vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
  const Transform* parent = Parent();
  // Under an unrotated parent at x 10 with scale 2, world x 14 is stored as local 2.
  localPosition_ = parent != nullptr ? parent->InverseTransformPoint(position) : position;
  Changed();
}

glm::quat Transform::Rotation() const {
  if (rotationStale_) {
    const Transform* parent = Parent();
    // Composed from quaternions and not taken from the matrix, so scale never distorts it.
    // Normalising keeps rounding errors from building up along the chain.
    worldRotation_ = parent != nullptr ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
    rotationStale_ = false;
    ++worldVersion_;
  }
  return worldRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
  const Transform* parent = Parent();
  // World is parent times local, so the parent's inverse goes on the left: with the parent turned
  // 30 degrees about y, a wanted 90 is stored as 60.
  localRotation_ = glm::normalize(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
  Changed();
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
  // A w of 1 lets the matrix's translation take part; TransformVector passes 0 to leave it out.
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
  return glm::inverse(Rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  const glm::vec3 direction = worldTarget - Position();
  // A target at this position gives no direction to face, so the rotation is left as it is.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(LookRotation(direction, worldUp));
}

// The Self delta is only rotated, not scaled, so (0,0,3) moves three world units along Forward()
// even under a scaled parent.
void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
  const glm::quat turn = QuatFromEuler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as in the World
    // case, about the world's.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * Rotation());
  }
}

Transform* Transform::Parent() const {
  return owner_->parent_ != nullptr ? &owner_->parent_->transform_ : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* newParent = parent != nullptr ? parent->owner_ : nullptr;
  // Naming the current parent changes nothing, not even the place among the siblings.
  if (newParent == owner_->parent_) return;
  owner_->Reparent(newParent, &owner_->GetScene(), worldPositionStays, -1);
}

Transform& Transform::Root() {
  GameObject* object = owner_;
  while (object->parent_ != nullptr) object = object->parent_;
  return object->transform_;
}

// Counts the whole list, including children whose destruction has been requested but which are
// still in it; Find skips those.
int Transform::ChildCount() const { return static_cast<int>(owner_->children_.size()); }

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(fmt::format("'{}' has no child {} (it has {})", owner_->name_, index, ChildCount()));
  }
  return owner_->children_[static_cast<std::size_t>(index)]->transform_;
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = owner_->Siblings();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == owner_) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = owner_->Siblings();
  const int from = GetSiblingIndex();
  const int last = static_cast<int>(siblings.size()) - 1;
  // The index is the final place, so it needs no correction after the erase: moving A from 0 to 2
  // in [A,B,C,D] leaves [B,C,D] and then gives [B,C,A,D].
  const int to = index < 0 ? 0 : (index > last ? last : index);
  if (from == to) return;
  owner_->manager_->NoteHierarchyChange();
  // Ownership is taken out first, because erasing the entry while it still held the object would
  // destroy it.
  std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(owner_->Siblings().size()) - 1); }

// Takes the first child with a matching name at each level and never backtracks: with two children
// named "Panel", a "Button" under the second is not found.
Transform* Transform::Find(std::string_view path) const {
  const GameObject* current = owner_;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "Panel//Button" and "/Panel/Button" both mean "Panel/Button".
    if (name.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (!child->destroyRequested_ && child->name_ == name) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  // A path with no names in it never leaves the owner and yields nullptr, not this transform.
  return current == owner_ ? nullptr : const_cast<Transform*>(&current->transform_);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const GameObject* object = owner_; object != nullptr; object = object->parent_) {
    if (object == ancestor.owner_) return true;
  }
  return false;
}

}  // namespace mg
