#include "core/helpers/TweenExtensions.h"

#include <stdexcept>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace mg::Extensions {

namespace {

Tween AlphaTo(CanvasGroup& cg, float end, float duration) {
  Handle<CanvasGroup> group(cg);
  return TweenEngineOf(cg.gameObject())
      .To<float>([group] { return group ? group->Alpha() : 0.0f; },
                 [group](const float& alpha) {
                   if (group) group->SetAlpha(alpha);
                 },
                 end, duration)
      .SetTarget(cg);
}

}  // namespace

TweenEngine& TweenEngineOf(const GameObject& object) {
  TweenEngine* engine = object.Manager().FindService<TweenEngine>();
  if (engine == nullptr) throw std::logic_error("the object's scenes have no tween engine");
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
  Tween tween = TweenEngineOf(g).Scale(g.transform(), glm::vec3(size, size, 0), duration);
  tween.SetLoops(2, LoopType::Yoyo);
  return tween;
}

Tween Punch(Transform& transform, float scale, float size, float duration) {
  TweenEngine& engine = TweenEngineOf(transform.gameObject());
  engine.KillTweensOf(transform);
  transform.SetLocalScale(glm::vec3(scale));
  return engine.PunchScale(transform, glm::vec3(size), duration, 1, 1);
}

}  // namespace mg::Extensions
