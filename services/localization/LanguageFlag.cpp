#include "services/localization/LanguageFlag.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace mg {

void LanguageFlag::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void LanguageFlag::Awake() {
  if (!flag.empty()) SetFlag(flag);
}

void LanguageFlag::SetFlag(const std::string& icon) {
  if (icon == shownIcon_ && shown_.Get() != nullptr) return;
  if (GameObject* old = shown_.Get()) Destroy(old);
  shown_ = Handle<GameObject>();
  shownIcon_ = icon;
  flag = icon;
  if (icon.empty()) return;
  try {
    shown_ = Handle<GameObject>(Manager().Instantiate(icon, &transform()));
  } catch (const std::exception& error) {
    LogErrorF("No flag for '{}': {}", icon, error.what());
  }
}

}  // namespace mg
