#pragma once
#include <stdexcept>
#include <string>

#include "core/kits/pooling/IComponentPool.h"
#include "platform/di/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace mg {

/// The pool of component type T.
template <typename T>
class ComponentPool : public IComponentPool {
 public:
  using IComponentPool::IComponentPool;

  /// The T of a released object, or of a new instance from `make`. Throws
  /// std::invalid_argument (and destroys the new object) when the template carries no T.
  T& Spawn(const Maker& make, const std::string& id, Transform* parent) {
    GameObject& object = SpawnObject(make, id, parent);
    T* component = object.GetComponent<T>();
    if (component == nullptr) {
      object.Manager().Destroy(object);
      throw std::invalid_argument("the template of " + object.Name() + " carries no " + TypeName<T>());
    }
    return *component;
  }
  void Despawn(T& component, const std::string& id) { DespawnObject(component, id); }
};

}  // namespace mg
