/*
 * Reads and writes the component's four events as layout JSON, going by the field list in
 * Describe.
 */
#include "ui/widgets/AnimationTriggers.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"

namespace mg {

void AnimationTriggers::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void AnimationTriggers::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
