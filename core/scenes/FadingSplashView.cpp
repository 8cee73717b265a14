#include "core/scenes/FadingSplashView.h"

#include <array>
#include <utility>

#include "platform/async/RoutineRunner.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

namespace {
Routine AnimateLoadingText(Handle<Text> text) {
  for (int frame = 0;; frame = (frame + 1) % 4) {
    if (Text* target = text.Get()) target->SetText(FadingSplashView::LoadingTextFrame(frame));
    co_await WaitSeconds{FadingSplashView::LoadingTextStep};
  }
}

Tween FadeGroup(TweenEngine& tweens, CanvasGroup& group, float end, float duration) {
  Handle<CanvasGroup> handle(group);
  return tweens
      .To<float>([handle] { return handle ? handle->Alpha() : 0.0f; },
                 [handle](const float& alpha) {
                   if (handle) handle->SetAlpha(alpha);
                 },
                 end, duration)
      .SetTarget(group);
}
}  // namespace

const std::string& FadingSplashView::LoadingTextFrame(int index) {
  static const std::array<std::string, 4> frames{"", ".", "..", "..."};
  return frames[static_cast<std::size_t>(((index % 4) + 4) % 4)];
}

void FadingSplashView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void FadingSplashView::Awake() {
  if (!cg) cg = Handle<CanvasGroup>(GetComponent<CanvasGroup>());
}

void FadingSplashView::OnDisable() { StopLoadingTextAnimation(); }

bool FadingSplashView::IsAnimatingText() const {
  const RoutineRunner* routines = Manager().FindService<RoutineRunner>();
  return routines != nullptr && textRoutine_ && routines->IsRunning(textRoutine_);
}

void FadingSplashView::StartLoadingTextAnimation() {
  StopLoadingTextAnimation();
  RoutineRunner* routines = Manager().FindService<RoutineRunner>();
  // A routine needs an active object: an inactive view has nothing to animate.
  if (routines == nullptr || !gameObject().ActiveInHierarchy()) return;
  textRoutine_ = routines->Start(GetLifetime().Watch(), AnimateLoadingText(loadingText));
}

void FadingSplashView::StopLoadingTextAnimation() {
  if (!textRoutine_) return;
  if (RoutineRunner* routines = Manager().FindService<RoutineRunner>()) routines->Stop(textRoutine_);
  textRoutine_ = {};
}

void FadingSplashView::KillCurrentTween() {
  if (currentTween.IsActive() && !currentTween.IsComplete()) currentTween.Kill();
  currentTween = {};
}

void FadingSplashView::Init() { StartLoadingTextAnimation(); }

void FadingSplashView::Show(std::function<void()> onComplete, float duration) {
  CanvasGroup* group = cg.Get();
  if (group != nullptr && group->Alpha() > 0.95f && gameObject().ActiveInHierarchy()) {
    if (onComplete) onComplete();
    return;
  }
  KillCurrentTween();
  if (group != nullptr) group->SetBlocksRaycasts(true);
  gameObject().SetActive(true);
  StartLoadingTextAnimation();
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (group == nullptr || tweens == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  group->SetAlpha(0);
  currentTween = FadeGroup(*tweens, *group, 1, duration).SetLink(*this).OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void FadingSplashView::Remove(std::function<void()> onComplete, float duration) {
  KillCurrentTween();
  CanvasGroup* group = cg.Get();
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  auto finish = [this, onComplete = std::move(onComplete)] {
    gameObject().SetActive(false);
    if (onComplete) onComplete();
  };
  if (group == nullptr || tweens == nullptr) {
    finish();
    return;
  }
  group->SetAlpha(1);
  group->SetBlocksRaycasts(false);
  currentTween = FadeGroup(*tweens, *group, 0, duration).SetLink(*this).OnComplete(std::move(finish));
}

}  // namespace mg
