#pragma once
// Settings for landing particles; the game carrying it gives it no behaviour yet.
#include "platform/scene/Component.h"

namespace mg {

class EmitParticlesOnLand : public Component {
 public:
  bool emitOnLanding = true;
  bool emitOnEnemyDeath = true;

  void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace mg
