#include "core/windows/BumpCrossFader.h"

#include <nlohmann/json.hpp>

#include "core/windows/CanvasGroupFade.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace mg {

void BumpCrossFader::Awake() {
  CanvasGroup* group = GetComponent<CanvasGroup>();
  cg = group != nullptr ? group : &AddComponent<CanvasGroup>();
}

void BumpCrossFader::FadeIn(std::function<void()> onFinished) {
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (tweens == nullptr) {
    if (onFinished) onFinished();
    return;
  }
  tweens->Scale(transform(), scale, time)
      .From()
      .SetEase(Ease::OutBack, kDefaultOvershoot)
      .OnComplete([done = std::move(onFinished)] {
        if (done) done();
      });
  if (CanvasGroup* group = cg.Get()) CanvasGroupFade::FadeIn(*tweens, *group, kFadeInAlphaTime);
}

void BumpCrossFader::FadeOut(std::function<void()> onFinished) {
  if (IsDestroyed()) return;
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  CanvasGroup* group = cg.Get();
  if (tweens == nullptr) {
    if (onFinished) onFinished();
    return;
  }
  tweens->Scale(transform(), kFadeOutScale, kFadeOutTime);
  if (group == nullptr) {
    // No group to fade: report when the shrink ends instead.
    tweens->DelayedCall(kFadeOutTime, [done = std::move(onFinished)] {
      if (done) done();
    }).SetLink(*this);
    return;
  }
  // The window decides what follows the fade (destroy or deactivate), so an empty
  // completion must not fall back to the group's own deactivation.
  CanvasGroupFade::FadeOut(*tweens, *group, kFadeOutTime, [done = std::move(onFinished)] {
    if (done) done();
  });
}

void BumpCrossFader::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void BumpCrossFader::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
