#include "board/blocks/WorldCanvasText.h"

#include "platform/scene/ComponentFields.h"
#include "platform/world/WorldText.h"

namespace mg {

void WorldCanvasText::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void WorldCanvasText::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
