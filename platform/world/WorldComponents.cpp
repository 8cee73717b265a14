/*
 * Binds the type names templates use to the component classes built for them, all through the
 * static ComponentRegistry.
 */
#include "platform/world/WorldComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/world/Animator.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystemComponent.h"
#include "platform/world/TrailRenderer.h"
#include "platform/world/WorldLight.h"
#include "platform/world/WorldText.h"

namespace mg {

void RegisterWorldComponents() {
  // The quoted names are what templates spell, so changing one breaks the templates that use it.
  // "Camera", "Light" and "ParticleSystem" differ from their class names.
  ComponentRegistry::Register<CameraComponent>("Camera");
  ComponentRegistry::Register<WorldLight>("Light");
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<WorldText>("WorldText");
  ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
  ComponentRegistry::Register<ParticleSystemComponent>("ParticleSystem");
  ComponentRegistry::Register<Animator>("Animator");
}

}  // namespace mg
