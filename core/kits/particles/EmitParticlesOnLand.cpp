/*
 * Fills the two emit switches from the component's JSON fields.
 */
#include "core/kits/particles/EmitParticlesOnLand.h"

#include "platform/scene/ComponentFields.h"

namespace mg {

void EmitParticlesOnLand::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
