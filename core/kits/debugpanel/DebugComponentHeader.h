#pragma once
// The title over one section of the debug panel (debug builds only).
#ifndef NDEBUG
#include <string>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

class DebugComponentHeader : public Component {
 public:
  void SetName(const std::string& name) {
    if (Text* text = header_.Get()) text->SetText(name);
  }
  static auto Describe() { return mg::Fields(mg::Field("header", &DebugComponentHeader::header_)); }
  void ReadFields(const nlohmann::json& fields) override;

 private:
  Handle<Text> header_;
};

}  // namespace mg
#endif
