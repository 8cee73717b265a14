#pragma once
// Fades the alpha of a colour of the renderer on its object, on the renderer's own copy of
// its material (taken when the player starts, when it also remembers the colour as
// startColor and sets its alpha to startValue). Play sets the alpha to startValue and tweens
// it to endValue over duration; PlayReverse tweens it from where it is to startValue over
// disableDuration; both wait delay, use the tweens' default ease, raise OnCompleted at their
// end and stop the tween they replace. Without a renderer nothing plays. Enabled plays
// forward when it turns on and in reverse when it turns off; the value it has does nothing.
//
// Template type "TweenAnimationMaterialFade"; fields: the shared ones (TweenAnimationBase.h),
// startValue, endValue (alphas 0..1), materialColorPropertyName ("_BaseColor"), Enabled (false).
#include <string>

#include "platform/render/Color.h"
#include "ui/tweens/MaterialColorTween.h"
#include "ui/tweens/ReversibleTweenAnimation.h"

namespace mg {

class TweenAnimationMaterialFade : public ReversibleTweenAnimation {
 public:
  float startValue = 0;
  float endValue = 1;
  std::string materialColorPropertyName = "_BaseColor";

  void Play() override;
  void PlayReverse() override;

  /// The colour the material had when the player started.
  Color StartColor() const { return startColor_; }

  static auto Describe() {
    using C = TweenAnimationMaterialFade;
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
  void FadeTo(float alpha, float seconds);
  Color WithAlpha(float alpha) const;

  MaterialColorTween material_;
  Color startColor_;
};

}  // namespace mg
