#pragma once
// What lies under a finger: physics objects hit by the ray through a touch, the
// colliders under a point of the board plane, and the UI elements under a screen
// point. A touch position is a screen point (pixels, top-left origin, y down)
// carried in a vec3 whose z is the depth from the camera where one is needed.
//
// A TouchUtils only borrows the camera, the physics and the UI system it is made
// with; it keeps no state and is cheap to make where needed. Main thread only.
//
//   TouchUtils touch(camera, host.GetPhysics(), host.Ui());
//   if (auto* tappable = touch.GetTouchedComponentInParent<ITappable>(position)) ...
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/physics/Physics.h"
#include "platform/ui/UiSystem.h"

namespace mg {

/// Every T on the object and then on each of its ancestors, in that order.
template <typename T>
std::vector<T*> GetComponentsInParentChain(const GameObject& object) {
  std::vector<T*> found;
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    for (T* component : at->GetComponents<T>()) found.push_back(component);
  }
  return found;
}

class TouchUtils {
 public:
  /// How far HitPoint casts.
  static constexpr float kHitDistance = 100000;
  /// The radius of the sphere GetTouchedList sweeps.
  static constexpr float kTouchRadius = 0.3f;

  /// Borrows the camera touches are seen through, the physics and (for the UI queries) the UI system.
  TouchUtils(const Camera& camera, const Physics& physics, UiSystem* ui = nullptr)
      : camera_(&camera), physics_(&physics), ui_(ui) {}

  const Camera& GetCamera() const { return *camera_; }

  /// The world point the touch's ray first hits within kHitDistance on the mask's layers, or none.
  std::optional<glm::vec3> HitPoint(glm::vec3 touchPosition, std::uint32_t layerMask) const;
  /// The object the touch's ray first hits (any distance, default layers), or nullptr.
  GameObject* GetTouchedObject(glm::vec3 touchPosition) const;
  /// The objects a sphere of kTouchRadius swept along the touch's ray meets (nearest first).
  std::vector<GameObject*> GetTouchedList(glm::vec3 touchPosition) const;
  /// The objects whose colliders lie under the touch's world point (the touch's z as its
  /// depth), seen along the world z axis: the one nearest the viewer first.
  std::vector<GameObject*> GetSortedTouchedList(glm::vec3 touchPosition) const;
  /// The objects whose colliders cover the world point's (x, y), whatever their z, lowest z first.
  std::vector<GameObject*> GetSortedTouchedListByWorldPoint(glm::vec3 worldPosition) const;

  /// The first T on the object the touch's ray hits or, failing that, on its nearest ancestor with one.
  template <typename T>
  T* GetTouchedComponent(glm::vec3 touchPosition) const {
    GameObject* object = GetTouchedObject(touchPosition);
    return object != nullptr ? object->GetComponentInParent<T>() : nullptr;
  }
  /// The same search as GetTouchedComponent.
  template <typename T>
  T* GetTouchedComponentInParent(glm::vec3 touchPosition) const {
    return GetTouchedComponent<T>(touchPosition);
  }
  /// The own T of each object of GetTouchedList (ancestors not searched); objects without one dropped.
  template <typename T>
  std::vector<T*> GetTouchedComponents(glm::vec3 touchPosition) const {
    std::vector<T*> found;
    for (GameObject* object : GetTouchedList(touchPosition)) {
      if (T* component = object->GetComponent<T>()) found.push_back(component);
    }
    return found;
  }
  /// Every T on each object of GetTouchedList and on its ancestors, flattened in that order.
  template <typename T>
  std::vector<T*> GetTouchedComponentsInParent(glm::vec3 touchPosition) const {
    std::vector<T*> found;
    for (GameObject* object : GetTouchedList(touchPosition)) {
      for (T* component : GetComponentsInParentChain<T>(*object)) found.push_back(component);
    }
    return found;
  }
  /// Among GetSortedTouchedList, the first object with a T on itself or an ancestor: every T on
  /// it and its ancestors. Empty when no object qualifies, even beneath colliders without one.
  template <typename T>
  std::vector<T*> GetTouchedThroughComponent(glm::vec3 touchPosition) const {
    for (GameObject* object : GetSortedTouchedList(touchPosition)) {
      std::vector<T*> found = GetComponentsInParentChain<T>(*object);
      if (!found.empty()) return found;
    }
    return {};
  }

  /// The T of the topmost UI element under the screen point that has one (on its own object), or nullptr.
  template <typename T>
  T* GetComponentInUi(glm::vec2 screenPosition) const {
    for (const RaycastResult& result : UiHits(screenPosition)) {
      if (result.gameObject == nullptr) continue;
      if (T* component = result.gameObject->GetComponent<T>()) return component;
    }
    return nullptr;
  }
  /// The own T of every UI element under the screen point, topmost first; elements without one dropped.
  template <typename T>
  std::vector<T*> GetComponentsInUi(glm::vec2 screenPosition) const {
    std::vector<T*> found;
    for (const RaycastResult& result : UiHits(screenPosition)) {
      if (result.gameObject == nullptr) continue;
      if (T* component = result.gameObject->GetComponent<T>()) found.push_back(component);
    }
    return found;
  }

 private:
  /// The UI ray cast; throws std::logic_error when made without a UI system.
  std::vector<RaycastResult> UiHits(glm::vec2 screenPosition) const;

  const Camera* camera_;
  const Physics* physics_;
  UiSystem* ui_;
};

}  // namespace mg
