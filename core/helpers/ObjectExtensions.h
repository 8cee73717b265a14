#pragma once
// Conveniences over scene objects: component look-ups that answer yes or no, adding
// a component only once, empty children and layer moves.
#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"

namespace mg {
class RectTransform;
}

namespace mg::Extensions {

/// The rect transform of the component's object, or nullptr when it has none.
RectTransform* rectTransform(const Component& component);

/// The object's T, added first when it has none.
template <typename T>
T& AddOrGetComponent(GameObject& object) {
  if (T* existing = object.GetComponent<T>()) return *existing;
  return object.AddComponent<T>();
}

/// The first T on the behaviour's object or below it, inactive objects included; nullptr when none.
template <typename T>
T* GetInactiveComponentInChildren(const Component& behaviour) {
  return behaviour.gameObject().GetComponentInChildren<T>(true);
}

/// True when the object has a T.
template <typename T>
bool HasComponent(const GameObject& object) {
  return object.GetComponent<T>() != nullptr;
}

/// True when the object or one of its ancestors has a T, active or not.
template <typename T>
bool HasComponentInParent(const GameObject& object) {
  return object.GetComponentInParent<T>(true) != nullptr;
}

/// True when the object has no T.
template <typename T>
bool HasNotComponent(const GameObject& object) {
  return !HasComponent<T>(object);
}

/// A new empty object called `name` under `object`, placed at the world origin with no
/// rotation and unit world scale (its world placement kept through the parenting).
GameObject& AddChild(GameObject& object, std::string name);

/// Puts the object and every descendant, inactive ones included, on the named layer. When
/// the object is already on it nothing changes, not even descendants on other layers.
/// Throws std::invalid_argument for a name the layer table does not know.
void MoveToLayer(GameObject& object, std::string_view layerName);

}  // namespace mg::Extensions
