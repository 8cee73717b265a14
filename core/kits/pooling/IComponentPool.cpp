/*
 * Reuses scene objects through one stack of handles per id. A release resets the component,
 * deactivates its object and parks it under the pool's parent, or destroys it when the stack is
 * full; a spawn pops the newest live handle or falls back to the maker. Handles are stored because
 * the scene can destroy a parked object, so dead entries are dropped or skipped where they are
 * met.
 */
#include "core/kits/pooling/IComponentPool.h"

#include <algorithm>

#include "core/kits/pooling/IResetable.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace mg {

GameObject& IComponentPool::SpawnObject(const Maker& make, const std::string& id, Transform* parent) {
  std::vector<Handle<GameObject>>& stack = idToObjects_[id];
  // An object destroyed while it waited (by a scene teardown, say) is not handed out again.
  while (!stack.empty() && !stack.back().Valid()) stack.pop_back();
  if (stack.empty()) return make(parent);
  GameObject& object = *stack.back();
  stack.pop_back();
  if (parent != nullptr && object.transform().Parent() != parent) object.transform().SetParent(parent, false);
  // Tested after the move, since activity in the hierarchy depends on the new parent.
  if (!object.ActiveInHierarchy()) object.SetActive(true);
  return object;
}

void IComponentPool::DespawnObject(Component& component, const std::string& id) {
  GameObject& object = component.gameObject();
  std::vector<Handle<GameObject>>& stack = idToObjects_[id];
  // A second release of the same object would hand it out twice later.
  if (std::find(stack.begin(), stack.end(), Handle<GameObject>(object)) != stack.end()) {
    LogWarningF("{} released to its pool twice; the second release is ignored", object.Name());
    return;
  }
  if (auto* resetable = dynamic_cast<IResetable*>(&component)) resetable->Reset();
  // Dead handles go before the size test so they take up no room: at width 2, one live and one
  // dead entry still leave a place.
  std::erase_if(stack, [](const Handle<GameObject>& pooled) { return !pooled.Valid(); });
  if (static_cast<long long>(stack.size()) >= poolWidthSize_) {
    object.Manager().Destroy(object);
    return;
  }
  object.SetActive(false);
  if (object.transform().Parent() != &poolParent_) object.transform().SetParent(&poolParent_, false);
  stack.push_back(Handle<GameObject>(object));
}

void IComponentPool::ClearAll() {
  // Ids are copied first because Clear() erases from the map this loop would be walking.
  std::vector<std::string> ids;
  for (const auto& [id, stack] : idToObjects_) ids.push_back(id);
  for (const std::string& id : ids) Clear(id);
}

void IComponentPool::Clear(const std::string& id) {
  auto it = idToObjects_.find(id);
  if (it == idToObjects_.end()) return;
  std::vector<Handle<GameObject>> stack = std::move(it->second);
  idToObjects_.erase(it);
  for (const Handle<GameObject>& pooled : stack) {
    if (GameObject* object = pooled.Get()) object->Manager().Destroy(*object);
  }
}

std::size_t IComponentPool::Count(const std::string& id) const {
  auto it = idToObjects_.find(id);
  if (it == idToObjects_.end()) return 0;
  return static_cast<std::size_t>(
      std::count_if(it->second.begin(), it->second.end(), [](const Handle<GameObject>& h) { return h.Valid(); }));
}

}  // namespace mg
