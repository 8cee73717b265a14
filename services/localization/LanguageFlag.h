#pragma once
// A language's flag on an image slot, drawn from shapes: the language's icon path (the
// localisation settings' "Icon", "UI/Flags/German") names a small template of coloured bands and
// crosses, built under this object in place of the flag shown before.
// Fields: flag (the icon path shown when the object wakes; empty shows none).
// Errors: a flag with no template is logged and shows nothing.
#include <string>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class LanguageFlag : public Component {
 public:
  std::string flag;

  /// Shows another flag (nothing when it is the one shown).
  void SetFlag(const std::string& icon);
  /// The flag's object, or null.
  GameObject* Shown() const { return shown_.Get(); }

  static auto Describe() { return mg::Fields(mg::Field("flag", &LanguageFlag::flag)); }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;

 private:
  Handle<GameObject> shown_;
  std::string shownIcon_;
};

}  // namespace mg
