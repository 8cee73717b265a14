#pragma once
// The score slider of a run's end: the bar fills from 0 to the run's score and, on a new
// best, goes on past the old best with the best marker and the best text riding along.
//
// Animate(maxValue, previousBest, currentValue) stops a running fill, puts the best marker at
// previousBest of maxValue, then:
//  - below the best: one stage, 0 to currentValue over 1.5 s after `delay`; each step sets the
//    slider (0..maxValue) and currentScoreText to the whole value (halves to even);
//  - otherwise two stages: 0 to previousBest as above, then previousBest to currentValue over
//    1.2 s eased by SecondStageCurve, each step (held at 0 from below) setting the slider, the
//    marker and both texts.
//
// Template type "DoubleSlideValueAnimator"; fields: Slider, currentScoreText, bestScoreText
// (paths of a Slider and two Texts), bestScorePointer (path of a ValuedAnchorPosition),
// SecondStageCurve (designer curve; none: the tweens' default ease), delay (seconds).
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurveJson.h"
#include "platform/tween/Tween.h"

namespace mg {

class Slider;
class Text;
class ValuedAnchorPosition;

class DoubleSlideValueAnimator : public Component {
 public:
  static constexpr float kFirstStageSeconds = 1.5f;
  static constexpr float kSecondStageSeconds = 1.2f;

  Handle<mg::Slider> Slider;
  Handle<Text> currentScoreText;
  Handle<Text> bestScoreText;
  Handle<ValuedAnchorPosition> bestScorePointer;
  AnimationCurve SecondStageCurve;
  float delay = 0;

  void Animate(float maxValue, float previousBest, float currentValue);
  /// Whether a stage is running (waiting out the delay included).
  bool IsAnimating() const { return tween_.IsActive(); }

  static auto Describe() {
    using C = DoubleSlideValueAnimator;
    return mg::Fields(mg::Field("Slider", &C::Slider), mg::Field("currentScoreText", &C::currentScoreText),
                      mg::Field("bestScoreText", &C::bestScoreText),
                      mg::Field("bestScorePointer", &C::bestScorePointer),
                      mg::Field("SecondStageCurve", &C::SecondStageCurve), mg::Field("delay", &C::delay));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void OnDestroy() override { tween_.Kill(); }

 private:
  void SetSlider(float maxValue, float value);
  void StartSecondStage(float maxValue, float previousBest, float currentValue);

  Tween tween_;
};

}  // namespace mg
