#include "core/components/EnableSwitcher.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Button.h"

namespace mg {

void EnableSwitcher::ViewStart() {
  if (onlyInDebug) {
    SwitchTo(false);
    gameObject().SetActive(false);
    return;
  }
  if (listToSwitch.empty()) return;
  if (auto* button = GetComponent<Button>()) {
    button->onClick.AddListener(*this, &EnableSwitcher::OnClick);
  } else {
    LogWarningF("EnableSwitcher on '{}' has no button", gameObject().Name());
  }
}

void EnableSwitcher::OnClick() {
  GameObject* first = listToSwitch.front().Get();
  SwitchTo(first == nullptr || !first->ActiveSelf());
}

void EnableSwitcher::SwitchTo(bool value) {
  for (const Handle<GameObject>& object : listToSwitch) {
    if (GameObject* target = object.Get()) target->SetActive(value);
  }
  preferences->SetString(Key(), value ? "True" : "False");
}

void EnableSwitcher::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
