#pragma once
// Settings for a bouncing ball's particles; the game carrying it gives it no behaviour yet.
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg {

class EmitParticlesOnBallBounce : public Component {
 public:
  Handle<ParticleSystemComponent> pSystem;
  bool emitOnCollision = true;
  bool emitOnKick = true;

  static auto Describe() {
    return mg::Fields(mg::Field("emitOnCollision", &EmitParticlesOnBallBounce::emitOnCollision),
                      mg::Field("emitOnKick", &EmitParticlesOnBallBounce::emitOnKick));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
};

}  // namespace mg
