#include "core/helpers/TweenExtensions.h"

#include <stdexcept>

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace mg::Extensions {

namespace {

Tween AlphaTo(CanvasGroup& cg, float end, float duration) {
  Handle<CanvasGroup> group(cg);
  return CurrentTweens()
      .To<float>([group] { return group ? group->Alpha() : 0.0f; },
                 [group](const float& alpha) {
                   if (group) group->SetAlpha(alpha);
                 },
                 end, duration)
      .SetTarget(cg);
}

}  // namespace

TweenEngine& CurrentTweens() {
  TweenEngine* engine = TweenEngine::Current();
  if (engine == nullptr) throw std::logic_error("no tween engine is running");
  return *engine;
}

Tween FadeIn(CanvasGroup& cg, float duration) {
  cg.gameObject().SetActive(true);
  cg.SetAlpha(0);
  return AlphaTo(cg, 1, duration);
}

Tween FadeOut(CanvasGroup& cg, float duration) {
  Handle<CanvasGroup> group(cg);
  Tween tween = AlphaTo(cg, 0, duration);
  tween.OnStart([group] {
    if (group) group->SetAlpha(1);
  });
  tween.OnComplete([group] {
    if (group) group->gameObject().SetActive(false);
  });
  return tween;
}

Tween DoPunch(GameObject& g, float size, float duration) {
  Tween tween = CurrentTweens().Scale(g.transform(), glm::vec3(size, size, 0), duration);
  tween.SetLoops(2, LoopType::Yoyo);
  return tween;
}

Tween Punch(Transform& transform, float scale, float size, float duration) {
  TweenEngine& engine = CurrentTweens();
  engine.KillTweensOf(transform);
  transform.SetLocalScale(glm::vec3(scale));
  return engine.PunchScale(transform, glm::vec3(size), duration, 1, 1);
}

}  // namespace mg::Extensions
