/*
 * Puts a drawable in its world's draw list when it is enabled, takes it out when disabled, and
 * supplies the base opacity and queue handling.
 */
#include "platform/world/WorldDrawable.h"

#include <algorithm>

#include "platform/scene/SceneManager.h"
#include "platform/world/Material.h"
#include "platform/world/WorldSystem.h"

namespace mg {

void WorldDrawable::SetOpacity(float opacity) { opacity_ = std::clamp(opacity, 0.0f, 1.0f); }

int WorldDrawable::RenderQueue() const { return kGeometryQueue; }

WorldSystem& WorldDrawable::World() const { return WorldSystem::Of(Manager()); }

void WorldDrawable::OnEnable() { World().Add(*this); }

void WorldDrawable::OnDisable() {
  // Looks the world up without creating one.
  if (WorldSystem* world = Manager().FindService<WorldSystem>()) world->Remove(*this);
}

}  // namespace mg
