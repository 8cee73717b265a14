/*
 * Turns the number of steps left into one of three looks, with at most one pulse held in tween_.
 * Attention picks the band and the sprite, and Pulse swaps the running tween for a new one. A
 * repeated call in a low band restarts its pulse.
 */
#include "ui/widgets/AttentionView.h"

#include <nlohmann/json.hpp>

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Image.h"

namespace mg {

Image* AttentionView::Target() {
  if (!view) view = GetComponent<Image>();
  return view.Get();
}

void AttentionView::Attention(int maxStep, int currentStep) {
  Image* image = Target();
  if (image == nullptr) return;
  // Widened before subtracting, so extreme ints cannot overflow. With maxStep 20, step 17 leaves 3
  // (default), 18 leaves 2 (first), and 19 or more gives second, negative results included.
  const long long remaining = static_cast<long long>(maxStep) - currentStep;
  if (remaining > 2) {
    image->SetSprite(defaultSprite);
    // Killed before white is set, or the pulse's next step would tint the picture again.
    tween_.Kill();
    image->SetColor(colors::White);
  } else if (remaining == 2) {
    image->SetSprite(lowLevelAttentionSprite);
    Pulse(*image, first);
  } else {
    image->SetSprite(highLevelAttentionSprite);
    Pulse(*image, second);
  }
}

void AttentionView::Pulse(Image& image, const AttentionModel& model) {
  tween_.Kill();
  image.SetColor(model.FirstStep);
  Handle<Image> picture(image);
  const Color end = model.SecondStep;
  tween_ = Extensions::TweenEngineOf(gameObject())
               .To<glm::vec4>(
                   [picture] {
                     const Color c = picture ? picture->GetColor() : Color();
                     return glm::vec4(c.r, c.g, c.b, c.a);
                   },
                   [picture](const glm::vec4& c) {
                     if (picture) picture->SetColor(Color(c.r, c.g, c.b, c.a));
                   },
                   glm::vec4(end.r, end.g, end.b, end.a), model.Duration)
               .SetTarget(image)
               .SetLink(*this)
               .SetLoops(-1, LoopType::Yoyo)
               .SetEase(Ease::InOutSine);
}

void AttentionView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void AttentionView::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
