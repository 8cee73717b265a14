#pragma once
// A named object in a scene: active flag, layer, transform, children and components.
// Objects are made by the SceneManager (or a Scene) and owned by their parent or scene.
// Errors: throws std::invalid_argument for an unknown layer or component name or a bad parent,
// std::out_of_range for a layer outside 0..31, std::logic_error on a destroyed object.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lifetime/Lifetime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace mg {

class Scene;
class SceneManager;

class GameObject : public LifetimeOwner {
 public:
  /// Run by the manager at the end of a frame (Destroy), never by callers: frees the children
  /// and components without calling them back (OnDestroy already ran).
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  /// The name Find and paths match, and logs show.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// The object's own active flag.
  bool ActiveSelf() const { return activeSelf_; }
  /// Active itself and every ancestor, in a loaded scene (components run only then).
  bool ActiveInHierarchy() const { return activeInHierarchy_ && !destroyRequested_; }
  /// Sets the own flag; the first activation wakes its components, and each change
  /// enables or disables the components of the whole subtree.
  void SetActive(bool active);

  /// The layer number (0..31), for camera and query masks.
  int Layer() const { return layer_; }
  /// Sets the layer number (0..31); throws std::out_of_range.
  void SetLayer(int layer);
  /// Sets the layer by name from the layer table; throws std::invalid_argument when unknown.
  void SetLayer(std::string_view layerName);
  /// Sets the layer on this object and every descendant.
  void SetLayerRecursively(int layer);

  /// The object's placement; lives exactly as long as the object.
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  /// The parent object, or nullptr for a scene root.
  GameObject* Parent() const { return parent_; }
  /// The scene this object's hierarchy belongs to.
  Scene& GetScene() const;
  /// The manager that owns this object: its services (clock, tweens, UI...) are the ones this
  /// object's components use.
  SceneManager& Manager() const { return *manager_; }

  /// True once destruction has been requested (the object is gone for every purpose).
  bool IsDestroyed() const { return destroyRequested_; }
  /// A handle that goes invalid once destruction is requested, for code that waits.
  Handle<GameObject> GetHandle() { return Handle<GameObject>(this); }

  /// Makes and attaches a component; wakes and enables it at once when the object is active.
  /// Throws std::logic_error on a destroyed object.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from mg::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->passes_ = Component::PassesOf<T>();
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  /// Makes a component by its registered type name; throws std::invalid_argument when unknown.
  Component& AddComponent(std::string_view typeName);

  /// The first component of type T (or derived from it), skipping destroyed ones; nullptr if none.
  template <typename T>
  T* GetComponent() const {
    const Lookup& lookup = LookupOf<T>();
    return lookup.count != 0 ? static_cast<T*>(lookupItems_[lookup.first]) : nullptr;
  }
  template <typename T>
  /// Every component of type T (or derived) on this object, in the order added, skipping
  /// those being destroyed.
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    CollectOwn(found);
    return found;
  }
  /// Searches this object, then its descendants depth first (active ones unless includeInactive).
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (destroyRequested_ || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  /// Every match on this object and below, depth first (active ones unless includeInactive).
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  /// Searches this object, then its ancestors (active ones unless includeInactive).
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
      if (object->destroyRequested_ || (!includeInactive && !object->activeInHierarchy_)) continue;
      if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  /// Every component not being destroyed, in the order they were added.
  std::vector<Component*> AllComponents() const;

 private:
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class Component;
  friend class TemplateBuilder;

  void EndLifetime() { lifetime_.End(); }

  GameObject(SceneManager& manager, std::string name);

  void Attach(std::unique_ptr<Component> component);
  // Lookups by type go through a small table per object, keyed by a number per type and filled on
  // first use with what the casts find; any change to the component list clears it. Entries point
  // into lookupItems_ (the cast pointers, in the order added).
  struct Lookup {
    std::size_t key = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  static std::size_t NextLookupKey();
  template <typename T>
  static std::size_t LookupKey() {
    static const std::size_t key = NextLookupKey();
    return key;
  }
  template <typename T>
  const Lookup& LookupOf() const {
    const std::size_t key = LookupKey<T>();
    for (const Lookup& lookup : lookups_)
      if (lookup.key == key) return lookup;
    Lookup made{key, static_cast<std::uint32_t>(lookupItems_.size()), 0};
    for (const auto& component : components_) {
      if (component->destroyRequested_) continue;
      if (auto* match = dynamic_cast<T*>(component.get())) {
        lookupItems_.push_back(static_cast<void*>(match));
        ++made.count;
      }
    }
    lookups_.push_back(made);
    return lookups_.back();
  }
  /// Forgets the lookup table (the component list or a component's destroyed state changed).
  void ForgetLookups() {
    lookups_.clear();
    lookupItems_.clear();
  }
  /// Reports a change that a cached layout over this object may depend on.
  void NoteChange() const;

  template <typename T>
  void CollectOwn(std::vector<T*>& found) const {
    const Lookup& lookup = LookupOf<T>();
    found.reserve(found.size() + lookup.count);
    for (std::uint32_t i = 0; i < lookup.count; ++i) found.push_back(static_cast<T*>(lookupItems_[lookup.first + i]));
  }
  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (destroyRequested_ || (!includeInactive && !activeInHierarchy_)) return;
    CollectOwn(found);
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }

  /// The list that holds this object: its parent's children or its scene's roots.
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  /// What ActiveInHierarchy should be now, from the own flag, the parent and the scene.
  bool ComputeActive() const;
  /// Brings activeInHierarchy_ in line with ComputeActive for this subtree, calling
  /// Awake/OnEnable or OnDisable on the components whose state changes.
  void RefreshActive();
  /// Moves under newParent (nullptr: root of scene) at index (-1: last).
  void Reparent(GameObject* newParent, Scene* scene, bool worldPositionStays, int index);

  SceneManager* manager_;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyRequested_ = false;
  bool constructing_ = false;  // a template being built: nothing wakes until it is complete
  int layer_ = 0;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  Transform transform_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool tracksHierarchy_ = false;  // holds a component that asked for its changes to be reported
  mutable std::vector<Lookup> lookups_;
  mutable std::vector<void*> lookupItems_;
};

template <typename T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <typename T> std::vector<T*> Component::GetComponents() const { return owner_->GetComponents<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}
template <typename T, typename... Args> T& Component::AddComponent(Args&&... args) {
  return owner_->AddComponent<T>(std::forward<Args>(args)...);
}

/// Requests destruction at the end of the frame; the object counts as destroyed at once.
/// Null and already destroyed objects are ignored.
void Destroy(GameObject* object);
/// Requests destruction of one component at the end of the frame.
void Destroy(Component* component);

}  // namespace mg
