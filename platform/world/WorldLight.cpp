/*
 * Turns the light's fields and its object's orientation into shading values, and keeps the light
 * in the world's list while it is enabled.
 */
#include "platform/world/WorldLight.h"

#include "platform/scene/SceneManager.h"
#include "platform/scene/ComponentFields.h"
#include "platform/world/WorldSystem.h"

namespace mg {

WorldLighting WorldLight::Lighting() const {
  WorldLighting lighting;
  // Negated because shading takes the direction back towards the light, not the way it shines.
  lighting.toLight = -transform().Forward();
  lighting.color = color;
  lighting.ambient = ambient;
  lighting.diffuse = intensity;
  return lighting;
}

void WorldLight::OnEnable() { WorldSystem::Of(Manager()).Add(*this); }

void WorldLight::OnDisable() {
  if (WorldSystem* world = Manager().FindService<WorldSystem>()) world->Remove(*this);
}

void WorldLight::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void WorldLight::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
