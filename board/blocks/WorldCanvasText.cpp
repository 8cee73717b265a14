#include "board/blocks/WorldCanvasText.h"

#include "board/blocks/BlockFields.h"
#include "platform/world/WorldText.h"

namespace mg {

void WorldCanvasText::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  block_fields::ReadComponent(reader, "text", text);
  reader.Finish();
}

void WorldCanvasText::WriteFields(nlohmann::json& fields) const {
  // A copy finds its own label at the same place in its own tree.
  if (WorldText* label = text.Get()) fields["text"] = block_fields::PathFrom(transform(), label->transform());
}

}  // namespace mg
