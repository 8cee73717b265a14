#pragma once
// A number that counts up (or down) to a new value in its text: setting TargetValue to
// something other than CurrentValue counts from CurrentValue to it over Duration seconds
// after Delay, eased by Curve, writing Format filled with the whole number (halves to the
// even neighbour) at every step. CurrentValue takes the target when the count ends; a new
// target meanwhile starts a new count from CurrentValue.
//
// Template type "TextFieldValueAnimator"; fields: TextField (path of a Text), Format (a
// format text with one argument, "{0}" and "+{0}"; empty writes the number alone), Curve
// (designer curve as the ease; none: the tweens' default ease), Duration, Delay (seconds),
// Triggers (path of an AnimationTriggers: OnInit when a count is asked for, OnStart when it
// begins, OnComplete at its end), CurrentValue.
#include <string>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurveJson.h"
#include "platform/tween/Tween.h"

namespace mg {

class AnimationTriggers;
class Text;

class TextFieldValueAnimator : public Component {
 public:
  Handle<Text> TextField;
  std::string Format;
  AnimationCurve Curve;
  float Duration = 1;
  float Delay = 0;
  Handle<AnimationTriggers> Triggers;

  int CurrentValue() const { return currentValue_; }
  /// Sets the value without counting (the text is left as it is).
  void SetCurrentValue(int value) { currentValue_ = value; }
  int TargetValue() const { return targetValue_; }
  /// Counts from CurrentValue toward value unless it is CurrentValue (then nothing starts).
  void SetTargetValue(int value);
  /// Whether a count is running (waiting out its delay included).
  bool IsAnimating() const { return tween_.IsActive(); }

  /// The text shown for a value: Format filled with it, or the number alone.
  std::string TextFor(double value) const;

  static auto Describe() {
    using C = TextFieldValueAnimator;
    return mg::Fields(mg::Field("TextField", &C::TextField), mg::Field("Format", &C::Format),
                      mg::Field("Curve", &C::Curve), mg::Field("Duration", &C::Duration),
                      mg::Field("Delay", &C::Delay), mg::Field("Triggers", &C::Triggers),
                      mg::Field("CurrentValue", &C::currentValue_));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void OnDestroy() override;

 private:
  void Raise(int which);

  int currentValue_ = 0;
  int targetValue_ = 0;
  Tween tween_;
};

}  // namespace mg
