#include "core/components/Bump.h"

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

void Bump::OnEnable() {
  if (!manualSwitch) Tween();
}

void Bump::Enabled(bool value) {
  if (value) {
    Tween();
  } else {
    CancelTween();
  }
}

void Bump::Tween() {
  CancelTween();
  tween = Extensions::TweenEngineOf(gameObject())
              .Scale(transform(), glm::vec3(scaleValue), scaleTime)
              .SetLoops(-1, LoopType::Yoyo)
              .SetEase(ease);
  hasTween = true;
}

void Bump::CancelTween() {
  if (!hasTween) return;
  hasTween = false;
  tween.Rewind();
  tween.Kill();
  tween = mg::Tween();
  transform().SetLocalScale(glm::vec3(1.0f));
}

void Bump::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
