#include "core/kits/particles/EmitParticlesOnLand.h"

#include "platform/ui/UiFields.h"

namespace mg {

void EmitParticlesOnLand::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  reader.Read("emitOnLanding", emitOnLanding);
  reader.Read("emitOnEnemyDeath", emitOnEnemyDeath);
  reader.Finish();
}

}  // namespace mg
