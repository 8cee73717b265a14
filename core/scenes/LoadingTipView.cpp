#include "core/scenes/LoadingTipView.h"

#include <utility>

#include "platform/di/Injector.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

void LoadingTipView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

// The tips are optional: a build without them shows no hint rather than failing.
void LoadingTipView::InjectMembers(Injector& injector) { tips_ = injector.TryGet<ILoadingTips>(); }

void LoadingTipView::Awake() {
  if (!text_) text_ = Handle<Text>(GetComponent<Text>());
  ContextView::Awake();
}

void LoadingTipView::Update() {
  if (picked_ || !tips_ || !IsInjected()) return;
  std::optional<std::string> tip = tips_->PickTip();
  if (!tip) return;
  picked_ = true;
  if (!tip->empty()) ShowTip(std::move(*tip));
}

void LoadingTipView::ShowTip(std::string tip) {
  tip_ = std::move(tip);
  Text* text = text_.Get();
  if (text == nullptr) return;
  text->SetText(tip_);
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (tweens == nullptr) return;
  const float alpha = text->GetColor().a;
  text->SetColor(text->GetColor().WithAlpha(0));
  Handle<Text> handle = text_;
  tweens->To<float>([handle] { return handle ? handle->GetColor().a : 0.0f; },
                 [handle](const float& now) {
                   if (handle) handle->SetColor(handle->GetColor().WithAlpha(now));
                 },
                 alpha, FadeDuration)
      .SetTarget(*text);
}

}  // namespace mg
