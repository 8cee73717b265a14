#pragma once
// Holds the label of a text object shown in the world (a block's damage number), so the
// code that makes the object from its template finds the label to write.
//
// Template type "WorldCanvasText"; fields: text (path of the object with the WorldText).
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class WorldText;

class WorldCanvasText : public Component {
 public:
  Handle<WorldText> text;

  static auto Describe() {
    return mg::Fields(mg::Field("text", &WorldCanvasText::text));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;
};

}  // namespace mg
