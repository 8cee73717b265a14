#pragma once
// A label that shows the text table's entry for its key and follows language switches.
// Layout: { "type": "LocalizedText", "fields": { "key": "idExitTitle" } } next to a Text;
// without a key it uses the Text's own "key".
#include <memory>
#include <string>

#include "core/context/ContextView.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "services/localization/HostLanguage.h"
#include "services/localization/LocalizationSwitched.h"

namespace mg {

class Text;

class LocalizedText : public ContextView {
 public:
  /// The table key shown.
  std::string key;

  /// Shows the current language's text for `key` (the layout's text stays while the table
  /// is not loaded yet).
  void Localize();

  static auto Describe() {
    return mg::Fields(mg::Field("key", &LocalizedText::key));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void InjectMembers(Injector& injector) override;
  void ViewStart() override;

 private:
  void OnSwitched(HostLanguage language);

  // Optional: a screen without the language picker's signal still shows its texts.
  std::shared_ptr<LocalizationSwitched> switched_;
  Handle<Text> text_;
};

/// Registers the localisation scene components with the component registry (repeat calls are harmless).
void RegisterLocalizationComponents();

}  // namespace mg
