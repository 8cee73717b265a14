/*
 * Fills a score bar in one or two tweens that take turns in tween_, so killing it stops whichever
 * stage runs. Animate decides on the stages, and the first one's completion starts the second. The
 * scores travel in the lambdas, not in fields, and missing sliders, texts or markers are skipped.
 */
#include "ui/widgets/DoubleSlideValueAnimator.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "core/helpers/MathExtensions.h"
#include "core/helpers/TweenExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "ui/widgets/ValuedAnchorPosition.h"

namespace mg {

namespace {
void Show(const Handle<Text>& text, float value) {
  // Halves go to the even neighbour: 2.5 shows 2 and 3.5 shows 4.
  if (Text* label = text.Get()) label->SetText(std::to_string(RoundToEvenInteger(value)));
}
}  // namespace

void DoubleSlideValueAnimator::Animate(float maxValue, float previousBest, float currentValue) {
  tween_.Kill();
  if (ValuedAnchorPosition* pointer = bestScorePointer.Get()) pointer->Set(maxValue, previousBest);
  // A tie counts as a new best: with both at 80 the second stage still runs, from 80 to 80.
  const bool newBest = !(currentValue < previousBest);
  // With a best of 80, a score of 50 fills 0 to 50 and ends there; 120 fills 0 to 80, then 80 to
  // 120.
  const float firstEnd = newBest ? previousBest : currentValue;
  Handle<DoubleSlideValueAnimator> self(*this);
  tween_ = Extensions::TweenEngineOf(gameObject())
               .Value<float>(0.0f, firstEnd, kFirstStageSeconds,
                             [self, maxValue](const float& x) {
                               if (!self) return;
                               self->SetSlider(maxValue, x);
                               Show(self->currentScoreText, x);
                             })
               .SetDelay(delay)
               .SetLink(*this);
  if (newBest) {
    tween_.OnComplete([self, maxValue, previousBest, currentValue] {
      if (self) self->StartSecondStage(maxValue, previousBest, currentValue);
    });
  }
}

void DoubleSlideValueAnimator::StartSecondStage(float maxValue, float previousBest, float currentValue) {
  Handle<DoubleSlideValueAnimator> self(*this);
  // Takes the finished first stage's place in tween_. It sets no delay, so the bar goes straight
  // on.
  tween_ = Extensions::TweenEngineOf(gameObject())
               .Value<float>(previousBest, currentValue, kSecondStageSeconds,
                             [self, maxValue](const float& value) {
                               if (!self) return;
                               // The curve may swing below the start; a score never goes below 0.
                               const float x = std::max(value, 0.0f);
                               self->SetSlider(maxValue, x);
                               if (ValuedAnchorPosition* pointer = self->bestScorePointer.Get())
                                 pointer->SetCurrentValue(x);
                               Show(self->currentScoreText, x);
                               Show(self->bestScoreText, x);
                             })
               .SetLink(*this);
  // An empty curve would hold the bar at the old best: the default ease serves then.
  if (!SecondStageCurve.Empty()) tween_.SetEase(SecondStageCurve);
}

void DoubleSlideValueAnimator::SetSlider(float maxValue, float value) {
  mg::Slider* slider = Slider.Get();
  if (slider == nullptr) return;
  // The range goes first, so the value is set against this run's maximum and not an earlier one.
  slider->SetRange(0, maxValue);
  slider->SetValue(value);
}

void DoubleSlideValueAnimator::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void DoubleSlideValueAnimator::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
