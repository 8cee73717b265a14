#pragma once
// Settings for a bouncing ball's particles; the game carrying it gives it no behaviour yet.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {

class EmitParticlesOnBallBounce : public Component {
 public:
  Handle<ParticleSystemComponent> pSystem;
  bool emitOnCollision = true;
  bool emitOnKick = true;

  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
};

}  // namespace mg
