#include "core/components/ParticleSystemStoppedListener.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {

void ParticleSystemStoppedListener::Start() {
  if (auto* system = GetComponent<ParticleSystemComponent>()) {
    system->onStopped.AddListener(*this, &ParticleSystemStoppedListener::OnParticleSystemStopped);
  }
}

void ParticleSystemStoppedListener::OnParticleSystemStopped() {
  LogInfo("Stopped!");
  if (StopAction) StopAction();
}

}  // namespace mg
