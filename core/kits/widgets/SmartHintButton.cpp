#include "core/kits/widgets/SmartHintButton.h"

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

void SmartHintButton::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void SmartHintButton::OnDestroy() {
  if (IsInjected()) Unsubscribe();
  ContextView::OnDestroy();
}

void SmartHintButton::TryShow() {
  GameObject* hint = hintObject.Get();
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (!isActive_ && hint != nullptr && tweens != nullptr) {
    Transform& shape = hint->transform();
    if (tweens->IsTweening(shape)) {
      Extensions::Punch(shape, 1.0f, 0.2f, 0.5f);
    } else {
      const glm::vec3 scale = shape.LocalScale();
      shape.SetLocalScale(glm::vec3(0.0f));
      tweens->Scale(shape, scale, 0.15f).SetEase(Ease::OutBack).SetTarget(shape);
    }
    hint->SetActive(true);
  }
  if (moveTween.IsActive()) moveTween.Rewind();
  isActive_ = true;
  Init();
}

void SmartHintButton::TryHide() {
  const bool wasActive = isActive_;
  isActive_ = false;
  if (!wasActive) return;
  GameObject* hint = hintObject.Get();
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (hint != nullptr && tweens != nullptr) {
    Transform& shape = hint->transform();
    tweens->Scale(shape, 0.0f, 0.12f).SetTarget(shape).OnComplete([handle = hint->GetHandle()] {
      if (GameObject* object = handle.Get()) {
        object->transform().SetLocalScale(glm::vec3(1.0f));
        object->SetActive(false);
      }
    });
  }
  if (moveTween.IsActive()) moveTween.Rewind();
}

}  // namespace mg
