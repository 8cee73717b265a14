#include "core/windows/WindowTexts.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

WindowTexts& WindowTexts::Of(SceneManager& scenes) { return scenes.Service<WindowTexts>(); }

void WindowTexts::Localize(GameObject& root) const {
  if (!localizer_) return;
  for (Text* text : root.GetComponentsInChildren<Text>(true)) {
    const std::string& key = text->LocalizationKey();
    if (key.empty()) continue;
    std::string value = localizer_(key);
    if (value == key && !text->GetText().empty()) continue;
    text->SetText(std::move(value));
  }
}

}  // namespace mg
