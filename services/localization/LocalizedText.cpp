#include "services/localization/LocalizedText.h"

#include "services/localization/LanguageFlag.h"

#include <nlohmann/json.hpp>

#include "platform/di/Injector.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/widgets/Text.h"
#include "services/localization/L10n.h"

namespace mg {

void LocalizedText::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void LocalizedText::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void LocalizedText::InjectMembers(Injector& injector) { switched_ = injector.TryGet<LocalizationSwitched>(); }

void LocalizedText::ViewStart() {
  // Looked up at start: the Text may come after this component in the layout.
  text_ = Handle<Text>(GetComponent<Text>());
  if (key.empty() && text_) key = text_->LocalizationKey();
  Localize();
  if (switched_) switched_->AddListener(*this, &LocalizedText::OnSwitched);
}

void LocalizedText::OnSwitched(HostLanguage) { Localize(); }

void LocalizedText::Localize() {
  Text* text = text_.Get();
  if (text == nullptr || key.empty() || !L10n::IsReady()) return;
  text->SetText(L10n::Localize(key));
}

void RegisterLocalizationComponents() {
  ComponentRegistry::Register<LocalizedText>("LocalizedText");
  ComponentRegistry::Register<LanguageFlag>("LanguageFlag");
}

}  // namespace mg
