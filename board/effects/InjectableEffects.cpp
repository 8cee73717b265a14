/*
 * Plays one-off board effects on request. The halve and merge bursts are new objects made from
 * templates through Burst, each with its own timed removal, while the line sweep and camera shake
 * reuse a single scene object that is restarted. An effect whose template path is empty or whose
 * object is absent is skipped silently.
 */
#include "board/effects/InjectableEffects.h"

#include "board/guns/HostServicesOf.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "core/helpers/TweenExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/Animator.h"
#include "platform/world/CameraComponent.h"

namespace mg {

void InjectableEffects::HalveHPEffect(const glm::vec3& position) {
  glm::vec3 towardCamera(0.0f);
  if (CameraComponent* camera = CameraComponent::Main(Manager())) {
    const glm::vec3 offset = camera->transform().Position() - position;
    const float distance = glm::length(offset);
    // With no main camera, or with the camera at the block itself, the shift stays zero and the
    // burst appears exactly at the position.
    if (distance > 0.00001f) towardCamera = offset / distance;
  }
  Burst(halveHPEffect, position + towardCamera, halveHPEffectLifetime);
}

void InjectableEffects::DestroyLineEffect(float yPosition) {
  GameObject* sweep = destroyLineEffect.Get();
  if (sweep == nullptr) return;
  // "Launch" snaps the sweep back to its start, so one still running starts afresh.
  sweep->SetActive(false);
  sweep->SetActive(true);
  sweep->transform().SetPosition(glm::vec3(0.0f, 0.0f, yPosition));
  if (Animator* animator = sweep->GetComponent<Animator>()) animator->SetTrigger("Launch");
}

void InjectableEffects::PlayMergeEffect(const glm::vec3& position) { Burst(mergeEffect, position, mergeEffectLifetime); }

void InjectableEffects::ShakeCamera() {
  if (CameraShaker* shaker = cameraShaker.Get()) shaker->Shake();
}

void InjectableEffects::Burst(const std::string& templatePath, const glm::vec3& position, float lifetime) {
  if (templatePath.empty()) return;
  GameObject* made = nullptr;
  // A template that cannot be made is logged and dropped, so a missing decoration does not
  // interrupt the ability or merge that asked for it.
  try {
    made = &Manager().Instantiate(templatePath, position, glm::quat(1, 0, 0, 0), &transform());
  } catch (const std::exception& error) {
    LogErrorF("InjectableEffects: the effect {} cannot be made: {}", templatePath, error.what());
    return;
  }
  // The delayed call holds a handle, not the raw pointer, as the effect may be destroyed before
  // its lifetime is over.
  Handle<GameObject> handle(made);
  host_services::Tweens(*this).DelayedCall(lifetime, [handle] { Destroy(handle.Get()); }).SetLink(*made);
}

void InjectableEffects::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void InjectableEffects::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
