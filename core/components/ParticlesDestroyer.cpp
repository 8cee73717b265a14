#include "core/components/ParticlesDestroyer.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {

void ParticlesDestroyer::Awake() {
  for (ParticleSystemComponent* system : GetComponentsInChildren<ParticleSystemComponent>()) {
    particles_.emplace_back(system);
  }
}

void ParticlesDestroyer::SoftDestroy() {
  for (const auto& handle : particles_) {
    if (ParticleSystemComponent* system = handle.Get()) system->SetLooping(false);
  }
  check_ = true;
}

void ParticlesDestroyer::Update() {
  if (!check_) return;
  // A system destroyed with its child object counts as finished.
  const bool alive = std::any_of(particles_.begin(), particles_.end(), [](const auto& handle) {
    const ParticleSystemComponent* system = handle.Get();
    return system != nullptr && system->IsAlive();
  });
  if (!alive) Destroy(&gameObject());
}

}  // namespace mg
