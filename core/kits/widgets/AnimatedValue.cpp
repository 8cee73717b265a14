#include "core/kits/widgets/AnimatedValue.h"

#include <algorithm>
#include <string>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

void AnimatedValue::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  speed = std::clamp(speed, 0.1f, 5.0f);
}

void AnimatedValue::Awake() { text_ = GetComponent<Text>(); }

void AnimatedValue::Add(int delta) {
  if (IsDestroyed()) return;
  amount_ += delta;
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (tweens == nullptr) return;
  tweens->CompleteTweensOf(*this);
  tweens
      ->Value<float>(static_cast<float>(curValue_), static_cast<float>(amount_), speed,
                     [this](const float& value) {
                       curValue_ = static_cast<int>(value);
                       if (Text* text = text_.Get()) text->SetText(std::to_string(curValue_));
                     })
      .SetEase(Ease::OutCubic)
      .SetTarget(*this)
      .OnComplete([this] {
        if (Text* text = text_.Get()) text->SetText(std::to_string(amount_));
        AnimationComplete.Dispatch();
      });
}

}  // namespace mg
