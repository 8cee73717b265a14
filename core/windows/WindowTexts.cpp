#include "core/windows/WindowTexts.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

namespace {
WindowTexts::Localizer& Current() {
  static WindowTexts::Localizer localizer;
  return localizer;
}
}  // namespace

void WindowTexts::SetLocalizer(Localizer localizer) { Current() = std::move(localizer); }

bool WindowTexts::HasLocalizer() { return static_cast<bool>(Current()); }

void WindowTexts::Localize(GameObject& root) {
  const Localizer& localize = Current();
  if (!localize) return;
  for (Text* text : root.GetComponentsInChildren<Text>(true)) {
    const std::string& key = text->LocalizationKey();
    if (key.empty()) continue;
    std::string value = localize(key);
    if (value == key && !text->GetText().empty()) continue;
    text->SetText(std::move(value));
  }
}

}  // namespace mg
