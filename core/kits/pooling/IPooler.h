#pragma once
// Keeps released scene objects of a component type for reuse instead of destroying them.
// Every operation on T works on one stack, named after T's full type name, whatever
// template an object came from. Callers release with Despawn<T> what Spawn<T> gave them.
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

#include "core/kits/pooling/ComponentPool.h"
#include "core/kits/pooling/PoolSettings.h"
#include "platform/di/TypeName.h"

namespace mg {

class IPooler {
 public:
  virtual ~IPooler() = default;

  /// The T of a released object, or of a new instance of the template at `templatePath`.
  /// Under `parent` without keeping world position; a reused object spawned without a
  /// parent stays where released objects are kept.
  template <typename T>
  T& Spawn(std::string_view templatePath, Transform* parent = nullptr) {
    return PoolOf<T>().Spawn(
        [&](Transform* under) -> GameObject& { return Manager().Instantiate(templatePath, under, false); },
        TypeName<T>(), parent);
  }
  /// The same, copying `original` (an object of the scene used as the template).
  template <typename T>
  T& Spawn(const GameObject& original, Transform* parent = nullptr) {
    return PoolOf<T>().Spawn(
        [&](Transform* under) -> GameObject& { return Manager().Instantiate(original, under, false); },
        TypeName<T>(), parent);
  }
  /// Releases what Spawn<T> gave: reset when it is IResetable, then kept or destroyed.
  template <typename T>
  void Despawn(T& component) {
    PoolOf<T>().Despawn(component, TypeName<T>());
  }
  /// Takes effect only before the first Spawn, Despawn or Clear of T.
  template <typename T>
  void RegisterSettings(PoolSettings settings) {
    StoreSettings(typeid(T), settings);
  }
  /// Destroys the released objects of T; the pool stays.
  template <typename T>
  void Clear() {
    PoolOf<T>().ClearAll();
  }
  /// Released objects of T waiting for reuse.
  template <typename T>
  std::size_t Pooled() {
    return PoolOf<T>().Count(TypeName<T>());
  }

 protected:
  using PoolMaker = std::function<std::unique_ptr<IComponentPool>(int capacity)>;
  /// The pool of `type`, made by `make` (with the registered capacity) when there is none.
  virtual IComponentPool& FindOrMakePool(std::type_index type, const PoolMaker& make) = 0;
  virtual void StoreSettings(std::type_index type, PoolSettings settings) = 0;
  virtual SceneManager& Manager() = 0;

 private:
  template <typename T>
  ComponentPool<T>& PoolOf() {
    return static_cast<ComponentPool<T>&>(FindOrMakePool(typeid(T), [this](int capacity) {
      return std::make_unique<ComponentPool<T>>(PoolParent(), capacity);
    }));
  }
  virtual Transform& PoolParent() = 0;
};

}  // namespace mg
