#include "core/kits/widgets/NotificationIcon.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Text.h"

namespace mg {
namespace {
constexpr float kPopTime = 0.2f;
}  // namespace

void NotificationIcon::Prepare() {
  // A badge whose object starts inactive has not woken yet when the first count arrives.
  if (prepared_) return;
  prepared_ = true;
  text_ = gameObject().GetComponentInChildren<Text>(true);
  currentValue_ = gameObject().ActiveSelf();
}

void NotificationIcon::Set(const std::string& key, int val) {
  Prepare();
  std::erase_if(values_, [&](const auto& entry) { return entry.first == key; });
  values_.emplace_back(key, val);
  value_ = 0;
  for (const auto& [name, count] : values_) value_ += count;
  SetVisible(value_ != 0, std::to_string(value_));
}

void NotificationIcon::SetVisible(bool visible, const std::string& text) {
  if (visible == currentValue_) {
    if (Text* label = text_.Get(); label != nullptr && label->GetText() != text) label->SetText(text);
    return;
  }
  if (visible) {
    Show(text);
  } else {
    Hide();
  }
}

void NotificationIcon::Show(const std::string& text) {
  currentValue_ = true;
  if (Text* label = text_.Get()) label->SetText(text);
  gameObject().SetActive(true);
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (tweens != nullptr) tweens->KillTweensOf(transform());
  transform().SetLocalScale(glm::vec3(0.0f));
  if (tweens != nullptr) {
    tweens->Scale(transform(), 1.0f, kPopTime).SetEase(Ease::OutBack).SetTarget(transform());
  } else {
    transform().SetLocalScale(glm::vec3(1.0f));
  }
}

void NotificationIcon::Hide() {
  currentValue_ = false;
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (tweens != nullptr) tweens->KillTweensOf(transform());
  transform().SetLocalScale(glm::vec3(1.0f));
  if (tweens != nullptr) tweens->Scale(transform(), 0.0f, kPopTime).SetTarget(transform());
}

void NotificationIcon::QuickHide() {
  Prepare();
  gameObject().SetActive(false);
  currentValue_ = false;
}

}  // namespace mg
