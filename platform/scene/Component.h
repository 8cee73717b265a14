#pragma once
// A behaviour attached to a GameObject, called back by the host through the frame:
// Awake when its object is first active, OnEnable/OnDisable as it becomes live or
// not, Start once before its first Update, Update and LateUpdate every frame,
// OnDestroy when it goes. A callback that throws is logged and skipped.
// Errors: a callback that throws is logged and skipped; the frame goes on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/lifetime/Lifetime.h"
#include "platform/scene/Handle.h"

namespace mg {

class ComponentRegistry;
class GameObject;
class Transform;
class SceneManager;

/// Base of every component. Signals, routines and tweens registered with the
/// component as owner end with it (its lifetime ends when destruction is requested).
/// Construct with no object at hand: gameObject() is usable from Awake on.
class Component : public LifetimeOwner {
 public:
  /// Made through AddComponent (or a template); gameObject() works from Awake on.
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// The object this component is attached to.
  GameObject& gameObject() const { return *owner_; }
  /// The transform of its object.
  Transform& transform() const;
  /// The scene manager its object lives in.
  SceneManager& Manager() const;

  /// Whether the component itself is switched on (its object may still be inactive).
  bool Enabled() const { return enabled_; }
  /// Switches the component on or off; calls OnEnable/OnDisable when its object is active.
  void SetEnabled(bool enabled);
  /// Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  /// True once destruction of the component or its object has been requested.
  bool IsDestroyed() const { return destroyRequested_; }
  /// A checkable reference to this component.
  Handle<Component> GetHandle() { return Handle<Component>(this); }

  /// The first component of type T on the same object, or nullptr.
  template <typename T> T* GetComponent() const;
  template <typename T> std::vector<T*> GetComponents() const;
  /// On this object or below it (active objects only unless includeInactive).
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// On this object or above it (active objects only unless includeInactive).
  template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
  /// Adds a component to the same object.
  template <typename T, typename... Args> T& AddComponent(Args&&... args);

  /// Applies a template's field values (the "fields" object of the component's entry).
  /// Called after the whole template tree exists and before Awake, so a field may name
  /// another object of the tree by path (transform().Find or the root's). The default
  /// warns when given fields it cannot read.
  virtual void ReadFields(const nlohmann::json& fields);
  /// Writes the field values that copying an object should carry over (default: none).
  virtual void WriteFields(nlohmann::json& fields) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool paused) {}

  /// For components whose object's placement and hierarchy feed a cached layout (UI rectangles):
  /// called in the constructor, it makes the object report its changes to the manager's
  /// HierarchyVersion.
  void TrackHierarchyChanges() { tracksHierarchy_ = true; }
  /// Reports a change of this component's own state that a cached layout depends on.
  void NoteHierarchyChange() const;

 private:
  friend class ComponentRegistry;
  friend class GameObject;
  friend class SceneManager;
  friend class TemplateBuilder;
  friend void Destroy(Component* component);

  // The frame callbacks a component's type has its own version of: each pass walks only the
  // components that have it. Worked out from the type where the component is made
  // (AddComponent<T>, the registry's factories); one made any other way counts as having all.
  enum PassBits : std::uint8_t { kStartPass = 1, kUpdatePass = 2, kLateUpdatePass = 4, kAllPasses = 7 };
  static constexpr std::uint32_t kNoSlot = UINT32_MAX;
  // A callback that names Component as its class is Component's own: the type keeps the empty
  // default. A version the type declares, or inherits from a class between, names that class;
  // one out of reach from here (private) counts as the type's own too.
  template <typename Owner, typename Member>
  static constexpr bool IsDefault(Member Owner::*) { return std::is_same_v<Owner, Component>; }
  template <typename T>
  static constexpr std::uint8_t PassesOf() {
    std::uint8_t passes = kAllPasses;
    if constexpr (requires { &T::Start; }) if (IsDefault(&T::Start)) passes &= ~kStartPass;
    if constexpr (requires { &T::Update; }) if (IsDefault(&T::Update)) passes &= ~kUpdatePass;
    if constexpr (requires { &T::LateUpdate; }) if (IsDefault(&T::LateUpdate)) passes &= ~kLateUpdatePass;
    return passes;
  }

  void EndLifetime() { lifetime_.End(); }

  /// Awake if it never ran, then OnEnable if enabled; for an object that is active.
  void Activate();
  /// OnDisable if OnEnable ran last.
  void Deactivate();
  /// Runs one host callback; an exception is logged and the frame goes on.
  void Call(void (Component::*callback)());

  GameObject* owner_ = nullptr;
  std::size_t registryIndex_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable not since
  bool started_ = false;
  bool destroyRequested_ = false;
  bool finished_ = false;  // OnDisable/OnDestroy done at destruction
  bool tracksHierarchy_ = false;
  std::uint8_t passes_ = kAllPasses;
  // Positions in the manager's lists of components to start, update and late-update.
  std::uint32_t startSlot_ = kNoSlot;
  std::uint32_t updateSlot_ = kNoSlot;
  std::uint32_t lateSlot_ = kNoSlot;
};

}  // namespace mg

#include "platform/scene/GameObject.h"
