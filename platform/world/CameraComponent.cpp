/*
 * Keeps a render camera in step with a scene object. The public fields and the object's transform
 * are the source of truth: Sync copies them into camera_ whenever GetCamera or PrepareView runs,
 * so editing a field needs no notification. Enabling adds the component to the world system and
 * disabling removes it.
 */
#include "platform/world/CameraComponent.h"

#include <stdexcept>

#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/ChangeStamp.h"
#include "platform/scene/ComponentFields.h"
#include "platform/world/WorldSystem.h"

namespace mg {

CameraComponent* CameraComponent::Main(SceneManager& manager) { return WorldSystem::Of(manager).MainCamera(); }

// Builds the mask in a local first, so an unknown name throws with the old layers still in place.
// Layers 0 and 5 give 0x21; an empty list sets every bit.
void CameraComponent::SetLayers(std::vector<std::string> layers) {
  uint32_t mask = layers.empty() ? 0xFFFFFFFFu : 0u;
  for (const std::string& name : layers) {
    const int layer = mg::Layers::NameToLayer(name);
    if (layer < 0) throw std::invalid_argument("unknown layer '" + name + "'");
    mask |= 1u << layer;
  }
  layers_ = std::move(layers);
  cullingMask_ = mask;
}

void CameraComponent::Sync(glm::ivec2 target) {
  camera_.orthographic = orthographic;
  camera_.fieldOfView = fieldOfView;
  camera_.orthographicSize = orthographicSize;
  camera_.nearClipPlane = nearClipPlane;
  camera_.farClipPlane = farClipPlane;
  camera_.rect = rect;
  camera_.SetTargetSize(target.x, target.y);
  camera_.position = transform().Position();
  camera_.rotation = transform().Rotation();
}

const Camera& CameraComponent::GetCamera() {
  // With no world system, the size from the last Sync is kept.
  glm::ivec2 target = camera_.TargetSize();
  if (WorldSystem* world = Manager().FindService<WorldSystem>()) target = world->ScreenSize();
  Sync(target);
  return camera_;
}

const Camera& CameraComponent::PrepareView(glm::ivec2 target, const Renderer* renderer, const WorldLighting& lighting,
                                           uint64_t& stamp) {
  Sync(target);
  ViewState now{renderer,  camera_.TargetSize(), camera_.position, camera_.rotation, orthographic, fieldOfView,
                orthographicSize, nearClipPlane, farClipPlane, rect, lighting};
  // Stamps start at 1, so 0 means no view was prepared yet. An unchanged view keeps its stamp.
  if (viewStamp_ == 0 || !(now == lastView_)) {
    lastView_ = now;
    viewStamp_ = NextChangeStamp();
  }
  stamp = viewStamp_;
  return camera_;
}

void CameraComponent::OnEnable() { WorldSystem::Of(Manager()).Add(*this); }

void CameraComponent::OnDisable() {
  if (WorldSystem* world = Manager().FindService<WorldSystem>()) world->Remove(*this);
}

void CameraComponent::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void CameraComponent::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
