/*
 * Runs an alpha fade on a picture that is looked up on first use and then held by handle. Without
 * a picture, starting and playing do nothing.
 */
#include "ui/tweens/TweenAnimationFade.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Image.h"

namespace mg {

mg::Image* TweenAnimationFade::Target() {
  if (!image) image = GetComponent<mg::Image>();
  return image.Get();
}

void TweenAnimationFade::SetStartValues() {
  if (!setStartValueOnAwake) return;
  // With playOnAwake, Play replaces this with startValue within the same Start, so defaultValue
  // then never stays.
  if (mg::Image* target = Target()) target->SetAlpha(defaultValue);
}

void TweenAnimationFade::Play() {
  mg::Image* target = Target();
  if (target == nullptr) return;
  Stop(false);
  target->SetAlpha(startValue);
  Handle<mg::Image> picture(target);
  // Both lambdas hold a handle: once the picture is gone, a step reads 0 and writes nothing.
  Keep(Tweens().To<float>([picture] { return picture ? picture->Alpha() : 0.0f; },
                          [picture](const float& alpha) {
                            if (picture) picture->SetAlpha(alpha);
                          },
                          endValue, duration))
      .SetTarget(*target)
      .SetLoops(loops, loopType)
      .SetDelay(delay);
}

void TweenAnimationFade::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void TweenAnimationFade::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
