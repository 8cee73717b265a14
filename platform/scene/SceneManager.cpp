#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace mg {
namespace {

template <typename Callback>
void Guarded(Callback&& callback, const std::string& context) {
  try {
    callback();
  } catch (const std::exception& error) {
    LogException(error);
  } catch (...) {
    LogCurrentException(context);
  }
}

}  // namespace

SceneManager::SceneManager() : persistent_(new Scene(*this, "DontDestroyOnLoad", 0)) {
  persistent_->live_ = true;
}

SceneManager::~SceneManager() {
  operations_.clear();
  auto destroyAll = [this](Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) {
      const auto& roots = scene.roots_;
      const bool stillThere = std::any_of(roots.begin(), roots.end(), [root](const auto& r) { return r.get() == root; });
      if (stillThere) DestroyNow(*root);
    }
  };
  for (auto& scene : building_) destroyAll(*scene);
  for (auto& scene : scenes_) destroyAll(*scene);
  destroyAll(*persistent_);
  pendingObjects_.clear();
  pendingComponents_.clear();
  activeScene_ = nullptr;
  building_.clear();
  scenes_.clear();
  persistent_.reset();
}

// ---- Scenes -------------------------------------------------------------------------

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.count(std::string(name)) > 0; }

void SceneManager::SetLoadSteps(int steps) {
  if (steps < 1) throw std::invalid_argument("a scene load takes at least one step");
  loadSteps_ = steps;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) throw std::invalid_argument(fmt::format("Scene '{}' is not registered", name));
  Operation operation{Operation::Kind::Load, std::string(name), mode, 0, loadSteps_, 0,
                      std::make_shared<AsyncOperation>()};
  auto op = operation.op;
  operations_.push_back(std::move(operation));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  auto op = LoadSceneAsync(name, mode);
  operations_.back().steps = 1;
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  Operation operation{Operation::Kind::Unload, std::string(name), LoadSceneMode::Single, 0, 1, 0,
                      std::make_shared<AsyncOperation>()};
  auto op = operation.op;
  operations_.push_back(std::move(operation));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
  auto op = UnloadSceneAsync(scene.Name());
  operations_.back().sceneId = scene.id_;
  return op;
}

Scene& SceneManager::CreateScene(std::string name) {
  auto scene = std::unique_ptr<Scene>(new Scene(*this, std::move(name), nextSceneId_++));
  scene->live_ = true;
  Scene& made = *scene;
  scenes_.push_back(std::move(scene));
  if (activeScene_ == nullptr) activeScene_ = &made;
  return made;
}

bool SceneManager::SetActiveScene(Scene& scene) {
  for (auto& loaded : scenes_) {
    if (loaded.get() == &scene) {
      activeScene_ = &scene;
      return true;
    }
  }
  return false;
}

bool SceneManager::SetActiveScene(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  return scene != nullptr && SetActiveScene(*scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->Name() == name) return scene.get();
  }
  return nullptr;
}

Scene* SceneManager::FindLoadedScene(std::uint64_t id) const {
  for (const auto& scene : scenes_) {
    if (scene->id_ == id) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes_) loaded.push_back(scene.get());
  return loaded;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().Root().gameObject();
  if (root.scene_ == persistent_.get()) return;
  root.Reparent(nullptr, persistent_.get(), true, -1);
}

void SceneManager::MoveGameObjectToScene(GameObject& root, Scene& scene) {
  if (root.parent_ != nullptr) {
    throw std::invalid_argument(fmt::format("'{}' is not a root object and cannot change scene", root.Name()));
  }
  if (root.scene_ == &scene) return;
  root.Reparent(nullptr, &scene, true, -1);
}

// ---- Objects ------------------------------------------------------------------------

Scene& SceneManager::TargetScene() {
  if (buildTarget_ != nullptr) return *buildTarget_;
  if (activeScene_ != nullptr) return *activeScene_;
  throw std::logic_error("no scene is loaded to hold new objects");
}

GameObject& SceneManager::CreateGameObject(std::string name, Transform* parent) {
  if (parent == nullptr) return TargetScene().CreateGameObject(std::move(name));
  GameObject& owner = parent->gameObject();
  if (owner.destroyRequested_) {
    throw std::logic_error(fmt::format("cannot make '{}' under '{}': it has been destroyed", name, owner.Name()));
  }
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& made = *object;
  made.parent_ = &owner;
  owner.children_.push_back(std::move(object));
  made.RefreshActive();
  return made;
}

void SceneManager::Destroy(GameObject& object) { RequestDestroy(object); }

void SceneManager::Destroy(Component& component) { RequestDestroy(component); }

bool SceneManager::Findable(const Component* component, bool includeInactive) const {
  if (component == nullptr || component->destroyRequested_) return false;
  const GameObject& owner = *component->owner_;
  return includeInactive ? owner.GetScene().live_ && !owner.destroyRequested_ : owner.ActiveInHierarchy();
}

GameObject* SceneManager::Find(std::string_view nameOrPath) const {
  std::vector<Scene*> order = LoadedScenes();
  order.push_back(persistent_.get());
  const auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (Scene* scene : order) {
      for (const auto& root : scene->roots_) {
        if (root->Name() != rootName || !root->ActiveInHierarchy()) continue;
        Transform* found = root->transform().Find(nameOrPath.substr(slash + 1));
        if (found != nullptr && found->gameObject().ActiveInHierarchy()) return &found->gameObject();
      }
    }
    return nullptr;
  }
  std::function<GameObject*(GameObject&)> search = [&](GameObject& object) -> GameObject* {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == nameOrPath) return &object;
    for (const auto& child : object.children_) {
      if (GameObject* found = search(*child)) return found;
    }
    return nullptr;
  };
  for (Scene* scene : order) {
    for (const auto& root : scene->roots_) {
      if (GameObject* found = search(*root)) return found;
    }
  }
  return nullptr;
}

// ---- Component registry -------------------------------------------------------------

void SceneManager::Join(PassList& list, Component& component) {
  component.*list.slot = static_cast<std::uint32_t>(list.items.size());
  list.items.push_back(&component);
}

void SceneManager::Leave(PassList& list, Component& component) {
  std::uint32_t& slot = component.*list.slot;
  if (slot == Component::kNoSlot) return;
  list.items[slot] = nullptr;
  slot = Component::kNoSlot;
  list.holes = true;
}

void SceneManager::Close(PassList& list) {
  if (!list.holes) return;
  std::erase(list.items, nullptr);
  for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i]->*list.slot = static_cast<std::uint32_t>(i);
  list.holes = false;
}

void SceneManager::Register(Component& component) {
  component.registryIndex_ = registry_.size();
  registry_.push_back(&component);
  if (component.passes_ != 0 && !component.started_) Join(starting_, component);
  if (component.passes_ & Component::kUpdatePass) Join(updating_, component);
  if (component.passes_ & Component::kLateUpdatePass) Join(lateUpdating_, component);
  for (auto& [type, list] : byType_)
    if (void* typed = list.Cast(component)) list.members.push_back({&component, typed});
}

void* SceneManager::TypeList::Cast(Component& component) {
  const std::type_info* dynamicType = &typeid(component);
  auto known = takes.find(dynamicType);
  if (known != takes.end() && !known->second) return nullptr;
  void* typed = cast(&component);
  if (known == takes.end()) takes.emplace(dynamicType, typed != nullptr);
  return typed;
}

void SceneManager::Unregister(Component& component) {
  if (component.registryIndex_ < registry_.size() && registry_[component.registryIndex_] == &component) {
    registry_[component.registryIndex_] = nullptr;
    registryHasHoles_ = true;
    Leave(starting_, component);
    Leave(updating_, component);
    Leave(lateUpdating_, component);
    const std::type_info* dynamicType = &typeid(component);
    for (auto& [type, list] : byType_) {
      if (auto known = list.takes.find(dynamicType); known != list.takes.end() && !known->second) continue;
      auto found = std::find_if(list.members.begin(), list.members.end(),
                                [&](const TypeMember& member) { return member.component == &component; });
      if (found != list.members.end()) list.members.erase(found);
    }
  }
}

void SceneManager::FillTypeList(TypeList& list) const {
  for (Component* component : registry_)
    if (component != nullptr)
      if (void* typed = list.Cast(*component)) list.members.push_back({component, typed});
}

std::shared_ptr<void>& SceneManager::AddServiceSlot(std::size_t index, const std::type_info& type) {
  std::shared_ptr<void>& slot = services_[std::type_index(type)];
  if (index >= servicesBySlot_.size()) servicesBySlot_.resize(index + 1, nullptr);
  servicesBySlot_[index] = &slot;
  return slot;
}

const std::shared_ptr<void>* SceneManager::FindServiceSlot(std::size_t index, const std::type_info& type) const {
  if (index < servicesBySlot_.size() && servicesBySlot_[index] != nullptr) return servicesBySlot_[index];
  // Only read here, as before: a const look-up stays safe beside other const look-ups.
  auto found = services_.find(std::type_index(type));
  return found == services_.end() ? nullptr : &found->second;
}

void SceneManager::Compact() {
  if (!registryHasHoles_) return;
  registry_.erase(std::remove(registry_.begin(), registry_.end(), nullptr), registry_.end());
  for (std::size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
  registryHasHoles_ = false;
}

void SceneManager::ClosePassLists() {
  Close(starting_);
  Close(updating_);
  Close(lateUpdating_);
}

// ---- Destruction --------------------------------------------------------------------

void SceneManager::MarkDestroyed(GameObject& object) {
  if (object.tracksHierarchy_) NoteHierarchyChange();
  object.ForgetLookups();
  object.destroyRequested_ = true;
  object.EndLifetime();
  for (auto& component : object.components_) {
    component->destroyRequested_ = true;
    component->EndLifetime();
  }
  for (auto& child : object.children_) MarkDestroyed(*child);
}

void SceneManager::RequestDestroy(GameObject& object) {
  if (object.destroyRequested_) return;
  // Anything already queued below this object goes with it.
  pendingObjects_.erase(std::remove_if(pendingObjects_.begin(), pendingObjects_.end(),
                                       [&](GameObject* pending) { return pending->transform_.IsChildOf(object.transform_); }),
                        pendingObjects_.end());
  MarkDestroyed(object);
  pendingObjects_.push_back(&object);
}

void SceneManager::RequestDestroy(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  if (component.owner_ != nullptr) {
    component.owner_->ForgetLookups();
    component.owner_->NoteChange();
  }
  component.EndLifetime();
  pendingComponents_.push_back(&component);
}

void SceneManager::FinishComponent(Component& component) {
  if (component.finished_) return;
  component.finished_ = true;
  if (component.live_) {
    component.live_ = false;
    component.Call(&Component::OnDisable);
  }
  if (component.awoken_) component.Call(&Component::OnDestroy);
}

void SceneManager::FinishComponents(GameObject& object) {
  std::vector<Component*> components;
  for (auto& component : object.components_) components.push_back(component.get());
  for (Component* component : components) FinishComponent(*component);
  std::vector<GameObject*> children;
  for (auto& child : object.children_) children.push_back(child.get());
  for (GameObject* child : children) FinishComponents(*child);
}

void SceneManager::ForgetPending(GameObject& object) {
  pendingObjects_.erase(std::remove_if(pendingObjects_.begin(), pendingObjects_.end(),
                                       [&](GameObject* pending) { return pending->transform_.IsChildOf(object.transform_); }),
                        pendingObjects_.end());
  pendingComponents_.erase(
      std::remove_if(pendingComponents_.begin(), pendingComponents_.end(),
                     [&](Component* pending) { return pending->owner_->transform_.IsChildOf(object.transform_); }),
      pendingComponents_.end());
}

void SceneManager::DestroyNow(GameObject& object) {
  if (!object.destroyRequested_) MarkDestroyed(object);
  ForgetPending(object);
  FinishComponents(object);
  auto& siblings = object.Siblings();
  auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
  std::unique_ptr<GameObject> doomed = std::move(*found);
  siblings.erase(found);
}

void SceneManager::ProcessDestroys() {
  // Components first: a component queued on its own is always finished before an
  // object queued later in the frame frees it.
  while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
    if (!pendingComponents_.empty()) {
      auto batch = std::move(pendingComponents_);
      pendingComponents_.clear();
      for (Component* component : batch) {
        FinishComponent(*component);
        auto& list = component->owner_->components_;
        auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
        std::unique_ptr<Component> doomed = std::move(*found);
        list.erase(found);
        component->owner_->ForgetLookups();
        Unregister(*doomed);
      }
      continue;
    }
    auto batch = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (GameObject* object : batch) {
      FinishComponents(*object);
      auto& siblings = object->Siblings();
      auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == object; });
      std::unique_ptr<GameObject> doomed = std::move(*found);
      siblings.erase(found);
    }
  }
}

// ---- Scene operations ---------------------------------------------------------------

void SceneManager::StepOperations() {
  if (operations_.empty()) return;
  Operation& head = operations_.front();
  ++head.done;
  if (head.done < head.steps) {
    head.op->SetProgress(static_cast<float>(head.done) / static_cast<float>(head.steps));
    return;
  }
  Operation operation = std::move(head);
  operations_.pop_front();
  if (operation.kind == Operation::Kind::Load) {
    RunLoad(operation);
  } else {
    RunUnload(operation);
  }
}

void SceneManager::UnloadNow(Scene& scene) {
  scene.live_ = false;
  if (activeScene_ == &scene) {
    activeScene_ = nullptr;
    for (auto& other : scenes_) {
      if (other.get() != &scene) {
        activeScene_ = other.get();
        break;
      }
    }
  }
  for (GameObject* root : scene.GetRootGameObjects()) {
    const bool stillThere =
        std::any_of(scene.roots_.begin(), scene.roots_.end(), [root](const auto& r) { return r.get() == root; });
    if (stillThere) DestroyNow(*root);
  }
  // Objects made in this scene by the callbacks above go without callbacks of their own.
  for (auto& root : scene.roots_) {
    MarkDestroyed(*root);
    ForgetPending(*root);
  }
  auto found = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (found != scenes_.end()) scenes_.erase(found);
}

void SceneManager::RunLoad(Operation& operation) {
  if (operation.mode == LoadSceneMode::Single) {
    for (Scene* scene : LoadedScenes()) UnloadNow(*scene);
  }
  auto owned = std::unique_ptr<Scene>(new Scene(*this, operation.name, nextSceneId_++));
  Scene& scene = *owned;
  building_.push_back(std::move(owned));

  std::string error;
  Scene* previousTarget = buildTarget_;
  buildTarget_ = &scene;
  auto builder = builders_.find(operation.name);
  try {
    if (builder != builders_.end() && builder->second) builder->second(scene);
  } catch (const std::exception& thrown) {
    error = fmt::format("Building scene '{}' failed: {}", operation.name, thrown.what());
    LogError(error);
  } catch (...) {
    error = fmt::format("Building scene '{}' failed", operation.name);
    LogCurrentException(error);
  }
  buildTarget_ = previousTarget;

  auto found = std::find_if(building_.begin(), building_.end(), [&](const auto& s) { return s.get() == &scene; });
  scenes_.push_back(std::move(*found));
  building_.erase(found);
  scene.live_ = true;
  if (operation.mode == LoadSceneMode::Single || activeScene_ == nullptr) activeScene_ = &scene;
  for (GameObject* root : scene.GetRootGameObjects()) root->RefreshActive();
  operation.op->Finish(std::move(error));
}

void SceneManager::RunUnload(Operation& operation) {
  Scene* target = operation.sceneId != 0 ? FindLoadedScene(operation.sceneId) : GetSceneByName(operation.name);
  if (target == nullptr) {
    LogWarningF("Scene '{}' cannot be unloaded: it is not loaded", operation.name);
    operation.op->Finish(fmt::format("Scene '{}' is not loaded", operation.name));
    return;
  }
  UnloadNow(*target);
  operation.op->Finish();
}

// ---- Frame --------------------------------------------------------------------------

void SceneManager::UpdatePass() {
  // The list grows while it runs: components added by a Start start in this pass too.
  for (std::size_t i = 0; i < starting_.items.size(); ++i) {
    Component* component = starting_.items[i];
    if (component != nullptr && component->live_ && !component->started_ && !component->destroyRequested_) {
      component->started_ = true;
      Leave(starting_, *component);
      component->Call(&Component::Start);
    }
  }
  const std::size_t count = updating_.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updating_.items[i];
    if (component != nullptr && component->live_ && component->started_ && !component->destroyRequested_) {
      component->Call(&Component::Update);
    }
  }
}

void SceneManager::LateUpdatePass() {
  const std::size_t count = lateUpdating_.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = lateUpdating_.items[i];
    if (component != nullptr && component->live_ && component->started_ && !component->destroyRequested_) {
      component->Call(&Component::LateUpdate);
    }
  }
}

void SceneManager::EndOfFrame() {
  ProcessDestroys();
  StepOperations();
  ProcessDestroys();
  Compact();
  ClosePassLists();
}

void SceneManager::ApplicationPause(bool paused) {
  const std::size_t count = registry_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = registry_[i];
    if (component == nullptr || !component->live_ || component->destroyRequested_) continue;
    Guarded([&] { component->OnApplicationPause(paused); }, component->owner_->Name());
  }
}

void SceneManager::ApplicationQuit() {
  const std::size_t count = registry_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = registry_[i];
    if (component == nullptr || !component->live_ || component->destroyRequested_) continue;
    component->Call(&Component::OnApplicationQuit);
  }
}

}  // namespace mg
