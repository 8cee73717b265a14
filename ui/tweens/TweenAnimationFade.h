#pragma once
// Fades a picture: each play sets its alpha to startValue and fades it to endValue over
// duration after delay, in loops of loopType (for ever when isLooped), with the tweens'
// default ease and no completion event. A play stops the fade it replaces, so two fades never
// fight over the alpha. With setStartValueOnAwake the picture first takes defaultValue.
//
// Template type "TweenAnimationFade"; fields: the shared ones (TweenAnimationBase.h),
// setStartValueOnAwake (true), defaultValue, startValue, endValue (alphas 0..1), image (path
// of an Image; this object's when left out).
#include "platform/scene/Handle.h"
#include "ui/tweens/TweenAnimationBase.h"

namespace mg {

class Image;

class TweenAnimationFade : public TweenAnimationBase {
 public:
  bool setStartValueOnAwake = true;
  float defaultValue = 1;
  float startValue = 0;
  float endValue = 1;
  Handle<mg::Image> image;

  void Play() override;

  static auto Describe() {
    using C = TweenAnimationFade;
    return mg::Fields(TweenAnimationBase::Describe(), mg::Field("setStartValueOnAwake", &C::setStartValueOnAwake),
                      mg::Field("defaultValue", &C::defaultValue), mg::Field("startValue", &C::startValue),
                      mg::Field("endValue", &C::endValue), mg::Field("image", &C::image));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void SetStartValues() override;

 private:
  mg::Image* Target();
};

}  // namespace mg
