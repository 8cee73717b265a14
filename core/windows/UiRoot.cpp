#include "core/windows/UiRoot.h"

#include <nlohmann/json.hpp>

#include "core/windows/UiBackground.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

std::string_view UiRootTypeName(UiRootType type) { return type == UiRootType::Global ? "Global" : "Local"; }

Transform& UiRoot::WindowsParent() const {
  GameObject* parent = windowsParent.Get();
  return parent != nullptr ? parent->transform() : transform();
}

Transform& UiRoot::PopUpsParent() const {
  GameObject* parent = popUpsParent.Get();
  return parent != nullptr ? parent->transform() : transform();
}

UiBackground& UiRoot::SpawnBackground(Transform& parent) const {
  GameObject* object = nullptr;
  if (!back.empty()) {
    object = &Manager().Instantiate(back, &parent, false);
  } else {
    object = &Manager().CreateGameObject("Background", &parent);
    object->AddComponent<RectTransform>();
    object->AddComponent<Image>().SetColor(Color::FromBytes(20, 15, 46, 200));
    object->AddComponent<Button>();
  }
  if (auto* background = object->GetComponent<UiBackground>()) return *background;
  return object->AddComponent<UiBackground>();
}

void UiRoot::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
