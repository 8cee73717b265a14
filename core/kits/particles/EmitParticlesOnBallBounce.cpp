#include "core/kits/particles/EmitParticlesOnBallBounce.h"

#include "platform/ui/UiFields.h"

namespace mg {

void EmitParticlesOnBallBounce::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  reader.Read("emitOnCollision", emitOnCollision);
  reader.Read("emitOnKick", emitOnKick);
  reader.Finish();
}

void EmitParticlesOnBallBounce::Awake() { pSystem = GetComponent<ParticleSystemComponent>(); }

}  // namespace mg
