#pragma once
// The released objects of one component type, one stack per id (the type's full name),
// last released on top. Typed access is ComponentPool<T>.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Handle.h"

namespace mg {

class Component;
class GameObject;
class Transform;

class IComponentPool {
 public:
  /// Makes a new instance under a parent (none: the active scene's top level).
  using Maker = std::function<GameObject&(Transform* parent)>;

  IComponentPool(Transform& poolParent, int poolWidthSize) : poolParent_(poolParent), poolWidthSize_(poolWidthSize) {}
  virtual ~IComponentPool() = default;
  IComponentPool(const IComponentPool&) = delete;
  IComponentPool& operator=(const IComponentPool&) = delete;

  /// Destroys every pooled object of every id and forgets the stacks.
  void ClearAll();
  /// Destroys the pooled objects of one id and forgets its stack.
  void Clear(const std::string& id);
  /// Objects waiting in the stack of an id.
  std::size_t Count(const std::string& id) const;
  int WidthSize() const { return poolWidthSize_; }

 protected:
  /// The last released object still alive, moved under `parent` and active, or a new one.
  GameObject& SpawnObject(const Maker& make, const std::string& id, Transform* parent);
  /// Resets `component` when it can, then keeps its object or destroys it when the stack is full.
  void DespawnObject(Component& component, const std::string& id);

 private:
  Transform& poolParent_;
  int poolWidthSize_;
  std::map<std::string, std::vector<Handle<GameObject>>> idToObjects_;
};

}  // namespace mg
