#pragma once
// Settings for landing particles; the game carrying it gives it no behaviour yet.
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class EmitParticlesOnLand : public Component {
 public:
  bool emitOnLanding = true;
  bool emitOnEnemyDeath = true;

  static auto Describe() {
    return mg::Fields(mg::Field("emitOnLanding", &EmitParticlesOnLand::emitOnLanding),
                      mg::Field("emitOnEnemyDeath", &EmitParticlesOnLand::emitOnEnemyDeath));
  }
  void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace mg
