/*
 * Fills the component's settings from its JSON fields and looks up its particle system on waking.
 */
#include "core/kits/particles/EmitParticlesOnBallBounce.h"

#include "platform/scene/ComponentFields.h"

namespace mg {

void EmitParticlesOnBallBounce::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void EmitParticlesOnBallBounce::Awake() { pSystem = GetComponent<ParticleSystemComponent>(); }

}  // namespace mg
