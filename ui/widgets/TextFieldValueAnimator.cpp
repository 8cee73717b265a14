/*
 * Counts a number in a text by tweening a double and formatting it at each step. SetTargetValue
 * starts the count and Raise reports its stages to the optional triggers. The current value moves
 * only on completion, so it is the starting point of any count that replaces an unfinished one.
 */
#include "ui/widgets/TextFieldValueAnimator.h"

#include <nlohmann/json.hpp>

#include "core/helpers/MathExtensions.h"
#include "core/helpers/TweenExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/text/CsFormat.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Text.h"
#include "ui/widgets/AnimationTriggers.h"

namespace mg {

namespace {
enum Moment { kInit, kStart, kComplete };
}  // namespace

std::string TextFieldValueAnimator::TextFor(double value) const {
  // The tween yields fractions, so 2.5 shows as 2 and 3.5 as 4.
  const std::int64_t shown = RoundToEvenInteger(value);
  if (Format.empty()) return std::to_string(shown);
  try {
    return CsFormat(Format, shown);
  } catch (const FormatError& error) {
    // A bad format must not stop the count: it is logged and the plain number is shown, at every
    // step that uses it.
    LogErrorF("{}: bad Format '{}': {}", gameObject().Name(), Format, error.what());
    return std::to_string(shown);
  }
}

void TextFieldValueAnimator::SetTargetValue(int value) {
  targetValue_ = value;
  if (value == currentValue_) return;
  // With 10 as the current value, a count to 50 cut short by a target of 80 starts again from 10,
  // not from the number on screen.
  tween_.Kill();
  Raise(kInit);
  Handle<TextFieldValueAnimator> self(*this);
  tween_ = Extensions::TweenEngineOf(gameObject())
               .Value<double>(double(currentValue_), double(value), Duration,
                              [self](const double& x) {
                                if (!self) return;
                                if (Text* text = self->TextField.Get()) text->SetText(self->TextFor(x));
                              })
               .SetDelay(Delay)
               .SetLink(*this)
               .OnStart([self] {
                 if (self) self->Raise(kStart);
               })
               .OnComplete([self, value] {
                 if (!self) return;
                 self->currentValue_ = value;
                 self->Raise(kComplete);
               });
  // An empty curve would hold the count at its start for good: the default ease serves then.
  if (!Curve.Empty()) tween_.SetEase(Curve);
}

void TextFieldValueAnimator::Raise(int which) {
  AnimationTriggers* triggers = Triggers.Get();
  if (triggers == nullptr) return;
  switch (which) {
    case kInit: triggers->Raise(triggers->OnInit); break;
    case kStart: triggers->Raise(triggers->OnStart); break;
    default: triggers->Raise(triggers->OnComplete); break;
  }
}

void TextFieldValueAnimator::OnDestroy() { tween_.Kill(); }

void TextFieldValueAnimator::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  // A loaded value counts as already reached, so the target does not keep an older number.
  targetValue_ = currentValue_;
}

void TextFieldValueAnimator::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
