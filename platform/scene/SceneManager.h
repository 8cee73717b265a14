#pragma once
// The scene host: registered scenes and their loading, the objects of every loaded
// scene, deferred destruction and the per-frame component passes.
//
// Frame contract (the host loop calls, in this order within a frame):
//   UpdatePass()     – Start for every live component that has not started (including
//                      ones added by those Starts), then Update for the live, started
//                      components that existed when the Update loop began;
//   LateUpdatePass() – LateUpdate for the live, started components;
//   EndOfFrame()     – pending destructions (OnDisable, OnDestroy, freed), then one step
//                      of the head scene operation, then destructions requested meanwhile.
// Callbacks run in the order their components were added. A pass calls only the components whose
// type has its own version of that callback (Component::PassesOf): the default ones are empty.
// Errors: throws std::invalid_argument for an unregistered scene or a bad move, std::logic_error
// with no scene to hold an object, TemplateError for a bad template; a load that fails finishes its
// operation as failed and is logged.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/async/AsyncOperation.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeSlot.h"

namespace mg {

enum class LoadSceneMode { Single, Additive };

/// Fills a new scene with its objects. Objects made while it runs belong to that
/// scene and wake together when it returns.
using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  /// A manager with no scenes and no services; main thread only, like every call on it.
  SceneManager();
  /// Destroys every object (OnDisable, OnDestroy) and every scene.
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Scenes.
  /// Registers how to build the scene called name (replacing an earlier builder).
  void RegisterScene(std::string name, SceneBuilder builder);
  /// Whether a builder is registered under `name`.
  bool IsRegistered(std::string_view name) const;
  /// Number of EndOfFrame calls an asynchronous load takes once it heads the queue (default
  /// 1: a load is done at the end of the update that queued it, nothing waits for more);
  /// progress is k/steps after k of them, and the last one builds the scene (progress 1).
  void SetLoadSteps(int steps);
  /// The current step count.
  int LoadSteps() const { return loadSteps_; }
  /// Queues a load. Single unloads every loaded scene (objects kept across loads stay)
  /// and makes the new scene active; Additive adds it (active only when none is).
  /// Operations run one at a time in request order. Throws std::invalid_argument
  /// for an unregistered name.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Like LoadSceneAsync, but done at its first EndOfFrame at the head of the queue.
  std::shared_ptr<AsyncOperation> LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Queues unloading the first loaded scene of that name; takes one EndOfFrame. An
  /// operation on a scene that is not loaded then finishes as failed, with a warning.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  /// Queues unloading that scene (which must be loaded), as the form by name.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
  /// Makes an empty scene, loaded at once (for tools, tests and objects made in code).
  Scene& CreateScene(std::string name);

  /// Where new root objects go; null when no scene is loaded.
  Scene* GetActiveScene() const { return activeScene_; }
  /// Makes a loaded scene the active one (where new root objects go); false if not loaded.
  bool SetActiveScene(Scene& scene);
  /// The first loaded scene of that name; false if none is loaded.
  bool SetActiveScene(std::string_view name);
  /// The first loaded scene with that name, or nullptr.
  Scene* GetSceneByName(std::string_view name) const;
  /// The loaded scenes in load order (not the one for objects kept across loads).
  std::vector<Scene*> LoadedScenes() const;
  /// Loaded scenes, the kept-objects scene not counted.
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  /// Keeps object's whole hierarchy (its root) across single loads.
  void DontDestroyOnLoad(GameObject& object);
  /// The scene holding objects kept across loads.
  Scene& PersistentScene() { return *persistent_; }
  /// Moves a root object (with its hierarchy) to another loaded scene.
  void MoveGameObjectToScene(GameObject& root, Scene& scene);

  // Objects.
  /// Makes an empty active object under parent, or as a root of the scene being built
  /// or else of the active scene. Throws std::logic_error when there is no scene.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  /// Builds the template at a resource path ("UI/StartGameWindow"). Under a parent the
  /// template's local placement is kept unless worldPositionStays. Throws TemplateError.
  GameObject& Instantiate(std::string_view templatePath, Transform* parent = nullptr, bool worldPositionStays = false);
  /// Builds a template at a world position and rotation.
  GameObject& Instantiate(std::string_view templatePath, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr);
  /// Copies an object tree (components by registered name, with what WriteFields carries).
  /// Throws TemplateError when a component type is not registered.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
  /// Requests destruction at the end of the frame; counts as destroyed at once.
  void Destroy(GameObject& object);
  /// As for an object: the component is gone at the end of the frame, invalid at once.
  void Destroy(Component& component);

  /// Components of type T on active objects of loaded scenes (and kept objects), in the
  /// order they were added; inactive objects only with includeInactive.
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    FindObjectsOfType(found, includeInactive);
    return found;
  }
  /// The same into found (emptied first), for a caller that asks every update and keeps
  /// the vector's room.
  template <typename T>
  void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const {
    found.clear();
    for (const TypeMember& member : ListOf<T>().members) {
      if (Findable(member.component, includeInactive)) found.push_back(static_cast<T*>(member.typed));
    }
  }
  template <typename T>
  /// The first of FindObjectsOfType, or nullptr.
  T* FindFirstObjectOfType(bool includeInactive = false) const {
    for (const TypeMember& member : ListOf<T>().members) {
      if (Findable(member.component, includeInactive)) return static_cast<T*>(member.typed);
    }
    return nullptr;
  }
  /// The first active object with that name ("Root/Child" for a path from a root) in
  /// the loaded scenes and then the kept ones, or nullptr.
  GameObject* Find(std::string_view nameOrPath) const;

  // Frame.
  /// The frame's component passes, called by the host: UpdatePass runs Start on the
  /// components not started yet, then Update; LateUpdatePass runs LateUpdate on started ones;
  /// EndOfFrame destroys what was requested and advances the scene operations. Components
  /// added during a pass wait for the next one.
  void UpdatePass();
  void LateUpdatePass();
  void EndOfFrame();
  /// OnApplicationPause(paused) for every live component.
  void ApplicationPause(bool paused);
  /// OnApplicationQuit for every live component.
  void ApplicationQuit();

  /// A count that grows whenever an object that tracks hierarchy changes (one holding a UI
  /// rectangle), or a child of one, changes its placement, activity, components or children, and
  /// whenever any object moves in the hierarchy. Caches of layout compare it with the count they
  /// were built at.
  std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
  /// Reports such a change (components call it for their own state a layout depends on).
  void NoteHierarchyChange() { ++hierarchyVersion_; }

  /// How many operations are queued or running.
  int PendingOperations() const { return static_cast<int>(operations_.size()); }

  // Services.
  /// The one T kept with this manager (a system over its objects, such as the world's
  /// renderers, or state the layers above keep per scene host), made on first request as
  /// T(*this) when T takes its manager, else as T(). Services outlive every object, so a
  /// component may reach its service from OnDisable and OnDestroy.
  template <typename T>
  T& Service() {
    auto& slot = ServiceSlot(TypeSlot<T>(), typeid(T));
    if (!slot) {
      if constexpr (std::is_constructible_v<T, SceneManager&>) {
        slot = std::make_shared<T>(*this);
      } else {
        slot = std::make_shared<T>();
      }
    }
    return *static_cast<T*>(slot.get());
  }
  /// Makes `service`, owned elsewhere, the one T of this manager: the host hands in its
  /// services (clock, routines, timers, tweens, UI, input, random source...) this way, so
  /// objects reach them through their scene and never through a global. It replaces an
  /// earlier T and must outlive this manager's objects.
  template <typename T>
  void ProvideService(T& service) {
    ServiceSlot(TypeSlot<T>(), typeid(T)) = std::shared_ptr<void>(std::shared_ptr<void>(), &service);
  }
  /// The T provided or made by Service<T>(), or nullptr when there is none yet.
  template <typename T>
  T* FindService() const {
    const std::shared_ptr<void>* slot = FindServiceSlot(TypeSlot<T>(), typeid(T));
    return slot == nullptr ? nullptr : static_cast<T*>(slot->get());
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class Scene;
  friend class TemplateBuilder;

  struct Operation {
    enum class Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::uint64_t sceneId = 0;  // unload of a particular scene; 0 = by name
    int steps = 1;
    int done = 0;
    std::shared_ptr<AsyncOperation> op;
  };

  // The components of one type asked for (or derived from it), in the registry's order: made
  // on the first search for the type, then kept as components come and go.
  struct TypeMember {
    Component* component;
    void* typed;  // the component as that type
  };
  struct TypeList {
    void* (*cast)(Component*);
    std::vector<TypeMember> members;
    // Whether components of a dynamic type are members: a failed dynamic_cast walks the
    // whole class tree, and every new component is tried against every list.
    std::unordered_map<const std::type_info*, bool> takes;
    /// The component as this list's type, or nullptr when it is not one.
    void* Cast(Component& component);
  };
  template <typename T>
  const TypeList& ListOf() const {
    const std::size_t index = TypeSlot<T>();
    if (index < listsBySlot_.size() && listsBySlot_[index] != nullptr) return *listsBySlot_[index];
    auto [it, made] = byType_.try_emplace(std::type_index(typeid(T)));
    if (made) {
      it->second.cast = [](Component* component) -> void* { return dynamic_cast<T*>(component); };
      FillTypeList(it->second);
    }
    if (index >= listsBySlot_.size()) listsBySlot_.resize(index + 1, nullptr);
    listsBySlot_[index] = &it->second;
    return it->second;
  }
  void FillTypeList(TypeList& list) const;
  /// The service slot of a type (made empty when missing), and the slot or nullptr; index
  /// is the type's TypeSlot.
  std::shared_ptr<void>& ServiceSlot(std::size_t index, const std::type_info& type) {
    if (index < servicesBySlot_.size() && servicesBySlot_[index] != nullptr) return *servicesBySlot_[index];
    return AddServiceSlot(index, type);
  }
  std::shared_ptr<void>& AddServiceSlot(std::size_t index, const std::type_info& type);
  const std::shared_ptr<void>* FindServiceSlot(std::size_t index, const std::type_info& type) const;

  // The components whose type has a callback of one pass (to start: any of Start, Update and
  // LateUpdate, until started), in the order added: a part of the registry, so each pass keeps
  // the registry's order while it skips the many components that have nothing to do. A slot
  // empties when its component leaves and the list closes up at the end of the frame.
  struct PassList {
    explicit PassList(std::uint32_t Component::*slotOf) : slot(slotOf) {}
    std::uint32_t Component::*slot;
    std::vector<Component*> items;
    bool holes = false;
  };
  static void Join(PassList& list, Component& component);
  static void Leave(PassList& list, Component& component);
  static void Close(PassList& list);

  bool Findable(const Component* component, bool includeInactive) const;
  Scene& TargetScene();
  void Register(Component& component);
  void Unregister(Component& component);
  void RequestDestroy(GameObject& object);
  void RequestDestroy(Component& component);
  void MarkDestroyed(GameObject& object);
  /// OnDisable and OnDestroy on every component of the subtree that has not had them.
  void FinishComponents(GameObject& object);
  void FinishComponent(Component& component);
  /// Destroys a subtree now: callbacks, then freed (never while callbacks may hold it).
  void DestroyNow(GameObject& object);
  void ForgetPending(GameObject& object);
  void ProcessDestroys();
  void StepOperations();
  void RunLoad(Operation& operation);
  void RunUnload(Operation& operation);
  void UnloadNow(Scene& scene);
  void Compact();
  void ClosePassLists();
  Scene* FindLoadedScene(std::uint64_t id) const;

  // Declared first so it goes last: objects leaving in ~SceneManager may still reach their service.
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  // The slots above by TypeSlot: hashing a type_index hashes the type's name, and components
  // ask for their services every update.
  std::vector<std::shared_ptr<void>*> servicesBySlot_;
  std::unordered_map<std::string, SceneBuilder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> building_;  // scenes whose builder is running
  Scene* activeScene_ = nullptr;
  Scene* buildTarget_ = nullptr;
  std::uint64_t nextSceneId_ = 1;
  int loadSteps_ = 1;
  std::deque<Operation> operations_;

  std::vector<Component*> registry_;  // every attached component in order added; null when freed
  bool registryHasHoles_ = false;
  PassList starting_{&Component::startSlot_};
  PassList updating_{&Component::updateSlot_};
  PassList lateUpdating_{&Component::lateSlot_};
  mutable std::unordered_map<std::type_index, TypeList> byType_;
  mutable std::vector<TypeList*> listsBySlot_;  // the lists above by TypeSlot, as servicesBySlot_
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  std::uint64_t hierarchyVersion_ = 0;
};

/// Builds a template under parent (see SceneManager::Instantiate).
GameObject& Instantiate(std::string_view templatePath, Transform& parent, bool worldPositionStays = false);

}  // namespace mg
