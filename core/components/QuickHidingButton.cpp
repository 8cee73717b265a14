#include "core/components/QuickHidingButton.h"

#include "core/helpers/TweenExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Button.h"

namespace mg {

void QuickHidingButton::Awake() {
  gameObject().SetActive(false);
  if (Button* target = button.Get()) {
    target->onClick.AddListener(*this, &QuickHidingButton::Click);
  } else {
    LogWarningF("QuickHidingButton on '{}' has no button", gameObject().Name());
  }
}

void QuickHidingButton::Show() {
  if (!isHidden) return;
  isHidden = false;
  gameObject().SetActive(true);
  TweenEngine& tweens = Extensions::TweenEngineOf(gameObject());
  tweens.KillTweensOf(transform());
  transform().SetLocalScale(glm::vec3(1.0f));
  tweens.Scale(transform(), 0.0f, 0.2f).From().SetEase(Ease::OutBack);
  // A timer left from an earlier showing must not cut this one short.
  hideTimer.Kill();
  hideTimer = tweens.DelayedCall(showTime, [this] { Hide(); }, true).SetLink(*this);
}

void QuickHidingButton::Hide() {
  if (isHidden) return;
  isHidden = true;
  hideTimer.Kill();
  TweenEngine& tweens = Extensions::TweenEngineOf(gameObject());
  tweens.KillTweensOf(transform());
  Handle<GameObject> object(gameObject());
  hideTween = tweens.Scale(transform(), 0.0f, 0.1f).OnComplete([object] {
    if (object) object->SetActive(false);
  });
}

void QuickHidingButton::Click() {
  if (isHidden) return;
  Hide();
  if (Clicked) Clicked();
}

void QuickHidingButton::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
