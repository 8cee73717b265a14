#include "core/components/EnableSwitcher.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/UiFields.h"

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

void EnableSwitcher::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  if (const nlohmann::json* list = reader.Raw("listToSwitch")) {
    if (!list->is_array()) reader.Fail("listToSwitch", "a list of object paths");
    for (const nlohmann::json& path : *list) {
      if (!path.is_string()) reader.Fail("listToSwitch", "a list of object paths");
      Transform* target = FindRelative(transform(), path.get<std::string>());
      if (target == nullptr) reader.Fail("listToSwitch", "paths of existing objects");
      listToSwitch.emplace_back(target->gameObject());
    }
  }
  reader.Read("onlyInDebug", onlyInDebug);
  reader.Read("id", id);
  reader.Finish();
}

}  // namespace mg
