#include "core/scenes/CloudsFader.h"

#include <algorithm>

#include "core/scenes/CloudsTransition.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

void CloudsFader::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  duration = std::clamp(duration, 0.3f, 3.0f);
}

void CloudsFader::Awake() { clouds_ = Manager().FindFirstObjectOfType<CloudsTransition>(); }

void CloudsFader::After(std::function<void()> then) {
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (tweens == nullptr) {
    then();
    return;
  }
  // Linked to the fader: a window destroyed mid-change calls nothing back.
  tweens->DelayedCall(duration, std::move(then), true).SetLink(*this);
}

void CloudsFader::FadeIn(std::function<void()> onFinished) {
  CloudsTransition* clouds = clouds_.Get();
  if (clouds == nullptr) {
    if (onFinished) onFinished();
    return;
  }
  gameObject().SetActive(false);
  clouds->Show();
  After([this, onFinished = std::move(onFinished)] {
    gameObject().SetActive(true);
    if (onFinished) onFinished();
    if (CloudsTransition* c = clouds_.Get()) c->Hide();
  });
}

void CloudsFader::FadeOut(std::function<void()> onFinished) {
  CloudsTransition* clouds = clouds_.Get();
  if (clouds == nullptr) {
    if (onFinished) onFinished();
    return;
  }
  clouds->Show();
  After([this, onFinished = std::move(onFinished)] {
    if (onFinished) onFinished();
    if (CloudsTransition* c = clouds_.Get()) c->Hide();
  });
}

}  // namespace mg
