#include "core/windows/CanvasGroupFade.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace mg {

namespace {
Tween AlphaTo(TweenEngine& tweens, CanvasGroup& group, float end, float duration) {
  CanvasGroup* target = &group;
  return tweens
      .To<float>([target] { return target->Alpha(); }, [target](const float& alpha) { target->SetAlpha(alpha); }, end,
                 duration)
      .SetTarget(group);
}
}  // namespace

Tween CanvasGroupFade::FadeIn(TweenEngine& tweens, CanvasGroup& group, float duration) {
  group.gameObject().SetActive(true);
  group.SetAlpha(0);
  return AlphaTo(tweens, group, 1, duration);
}

Tween CanvasGroupFade::FadeOut(TweenEngine& tweens, CanvasGroup& group, float duration,
                               std::function<void()> onComplete) {
  CanvasGroup* target = &group;
  Tween tween = AlphaTo(tweens, group, 0, duration);
  tween.OnStart([target] { target->SetAlpha(1); });
  tween.OnComplete([target, done = std::move(onComplete)] {
    if (done) {
      done();
    } else {
      target->gameObject().SetActive(false);
    }
  });
  return tween;
}

}  // namespace mg
