#pragma once
// Tweens a colour of the renderer on its object, on the renderer's own copy of its material
// (taken when the player starts, when it also takes startValue). Play sets startValue and
// tweens to endValue over duration; PlayReverse sets endValue and tweens to startValue over
// disableDuration; both wait delay, ease with easeFunction, raise OnCompleted at their end and
// stop the tween they replace. Without a renderer nothing plays. Enabled plays forward when it
// turns on and in reverse when it turns off; setting the value it has does nothing.
//
// Template type "TweenAnimationMaterialColor"; fields: the shared ones (TweenAnimationBase.h),
// startValue, endValue (colours), materialColorPropertyName ("_BaseColor", the colour
// property of our materials), Enabled (false; the layout's value plays nothing).
#include <string>

#include "platform/render/Color.h"
#include "ui/tweens/MaterialColorTween.h"
#include "ui/tweens/ReversibleTweenAnimation.h"

namespace mg {

class TweenAnimationMaterialColor : public ReversibleTweenAnimation {
 public:
  Color startValue = colors::White;
  Color endValue = colors::White;
  std::string materialColorPropertyName = "_BaseColor";

  void Play() override;
  void PlayReverse() override;


  static auto Describe() {
    using C = TweenAnimationMaterialColor;
    return mg::Fields(TweenAnimationBase::Describe(), mg::Field("startValue", &C::startValue),
                      mg::Field("endValue", &C::endValue),
                      mg::Field("materialColorPropertyName", &C::materialColorPropertyName),
                      mg::Field("Enabled", &C::animationEnabled_));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void SetStartValues() override;

 private:
  void ColorTo(Color from, Color to, float seconds);

  MaterialColorTween material_;
};

}  // namespace mg
