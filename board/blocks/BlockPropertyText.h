#pragma once
// A label that shows one of its block's bindable properties ("Hp", "StartHP", "Currency")
// in the short number form ("12", "1.23k"), kept up to date as the property changes: the
// block code never writes its labels itself.
//
// Template type "BlockPropertyText"; fields: property ("Hp"), label (path of the
// WorldText; default the same object), prefix (""), shrinkAfter (0: never; else texts
// longer than that many characters get a font smaller in proportion, so "1.23k" still
// fits the face "999" fills).
#include <string>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class BlockBaseView;
class WorldText;

class BlockPropertyText : public Component {
 public:
  std::string property = "Hp";
  std::string prefix;
  Handle<WorldText> label;
  int shrinkAfter = 0;

  /// Writes the property's current value to the label.
  void Refresh();

  static auto Describe() {
    return mg::Fields(mg::Field("property", &BlockPropertyText::property),
                      mg::Field("prefix", &BlockPropertyText::prefix), mg::Field("label", &BlockPropertyText::label),
                      mg::Field("shrinkAfter", &BlockPropertyText::shrinkAfter));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;

 private:
  void OnBlockPropertyChanged(const std::string& name);

  Handle<BlockBaseView> block_;
  float fullFontSize_ = 0;
};

}  // namespace mg
