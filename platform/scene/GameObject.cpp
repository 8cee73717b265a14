#include "platform/scene/GameObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace mg {

GameObject::GameObject(SceneManager& manager, std::string name)
    : manager_(&manager), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  children_.clear();
  for (auto& component : components_) manager_->Unregister(*component);
  components_.clear();
}

std::size_t GameObject::NextLookupKey() {
  static std::size_t next = 0;
  return ++next;
}

void GameObject::NoteChange() const {
  if (tracksHierarchy_ || (parent_ != nullptr && parent_->tracksHierarchy_)) manager_->NoteHierarchyChange();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range(fmt::format("layer {} is not 0..31", layer));
  layer_ = layer;
}

void GameObject::SetLayer(std::string_view layerName) {
  const int layer = Layers::NameToLayer(layerName);
  if (layer < 0) throw std::invalid_argument(fmt::format("no layer is named '{}'", layerName));
  layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (auto& child : children_) child->SetLayerRecursively(layer);
}

Scene& GameObject::GetScene() const {
  const GameObject* object = this;
  while (object->parent_ != nullptr) object = object->parent_;
  return *object->scene_;
}

Component& GameObject::AddComponent(std::string_view typeName) {
  auto component = ComponentRegistry::Create(typeName);
  if (!component) throw std::invalid_argument(fmt::format("no component type is registered as '{}'", typeName));
  Component& added = *component;
  Attach(std::move(component));
  return added;
}

std::vector<Component*> GameObject::AllComponents() const {
  std::vector<Component*> all;
  for (const auto& component : components_) {
    if (!component->destroyRequested_) all.push_back(component.get());
  }
  return all;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  if (destroyRequested_) {
    throw std::logic_error(fmt::format("cannot add a component to '{}': it has been destroyed", name_));
  }
  component->owner_ = this;
  Component& added = *component;
  if (added.tracksHierarchy_) tracksHierarchy_ = true;
  components_.push_back(std::move(component));
  ForgetLookups();
  NoteChange();
  manager_->Register(added);
  if (activeInHierarchy_) added.Activate();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

bool GameObject::ComputeActive() const {
  if (!activeSelf_ || constructing_) return false;
  if (parent_ != nullptr) return parent_->activeInHierarchy_;
  return scene_ != nullptr && scene_->live_;
}

void GameObject::RefreshActive() {
  // A destroyed object keeps its state until its destruction runs OnDisable itself.
  if (destroyRequested_) return;
  const bool now = ComputeActive();
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  NoteChange();

  // Callbacks may add or remove components and children, or flip this object again;
  // work on snapshots and stop as soon as a nested change has taken over.
  std::vector<Component*> components;
  components.reserve(components_.size());
  for (auto& component : components_) components.push_back(component.get());
  for (Component* component : components) {
    if (activeInHierarchy_ != now) return;
    if (component->destroyRequested_) continue;
    if (now) {
      component->Activate();
    } else {
      component->Deactivate();
    }
  }
  std::vector<GameObject*> children;
  children.reserve(children_.size());
  for (auto& child : children_) children.push_back(child.get());
  for (GameObject* child : children) {
    if (activeInHierarchy_ != now) return;
    if (child->parent_ != this) continue;
    child->RefreshActive();
  }
}

void GameObject::Reparent(GameObject* newParent, Scene* scene, bool worldPositionStays, int index) {
  if (destroyRequested_) return;
  if (newParent != nullptr) {
    if (newParent->manager_ != manager_) throw std::invalid_argument("cannot parent an object under another manager's object");
    if (newParent->destroyRequested_) {
      throw std::logic_error(fmt::format("cannot move '{}' under '{}': it has been destroyed", name_, newParent->name_));
    }
    if (newParent->transform_.IsChildOf(transform_)) {
      throw std::invalid_argument(fmt::format("cannot move '{}' under itself or its own descendant", name_));
    }
  }
  const glm::vec3 worldPosition = transform_.Position();
  const glm::quat worldRotation = transform_.Rotation();
  const glm::vec3 worldScale = transform_.LossyScale();

  auto& from = Siblings();
  auto found = std::find_if(from.begin(), from.end(), [this](const auto& object) { return object.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*found);
  from.erase(found);
  // Moving any object may move UI below it: always reported.
  manager_->NoteHierarchyChange();
  parent_ = newParent;
  transform_.Changed();
  scene_ = newParent != nullptr ? nullptr : scene;
  auto& to = Siblings();
  const auto position = (index < 0 || index > static_cast<int>(to.size())) ? to.size() : static_cast<std::size_t>(index);
  to.insert(to.begin() + static_cast<std::ptrdiff_t>(position), std::move(self));

  if (worldPositionStays) {
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
    const glm::vec3 parentScale = parent_ != nullptr ? parent_->transform_.LossyScale() : glm::vec3(1.0f);
    glm::vec3 local = worldScale;
    for (int axis = 0; axis < 3; ++axis) {
      if (parentScale[axis] != 0.0f) local[axis] = worldScale[axis] / parentScale[axis];
    }
    transform_.SetLocalScale(local);
  }
  RefreshActive();
}

void Destroy(GameObject* object) {
  if (object != nullptr) object->Manager().Destroy(*object);
}

void Destroy(Component* component) {
  if (component != nullptr && component->owner_ != nullptr) component->Manager().Destroy(*component);
}

}  // namespace mg
