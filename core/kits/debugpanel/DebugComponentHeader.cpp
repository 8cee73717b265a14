/*
 * Fills the header's text handle from the template's fields through the shared reader.
 */
#ifndef NDEBUG
#include "core/kits/debugpanel/DebugComponentHeader.h"

#include "platform/scene/ComponentFields.h"

namespace mg {

void DebugComponentHeader::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
#endif
