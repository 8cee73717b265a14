#pragma once
// Scales its object between two sizes: Play sets startValue and tweens to endValue over
// duration after delay (loops of loopType, for ever when isLooped; easeFunction), PlayReverse
// sets endValue and tweens back to startValue over disableDuration; both raise OnCompleted at
// their end and stop the tween they replace. Enabled plays forward when it turns on and in
// reverse when it turns off; setting the value it has does nothing. With setStartValueOnAwake
// the object takes startValue when the player starts.
//
// Template type "TweenAnimationScale"; fields: the shared ones (TweenAnimationBase.h),
// setStartValueOnAwake (true), startValue, endValue (scales [x, y, z]), Enabled (false; the
// layout's value plays nothing).
#include <glm/vec3.hpp>

#include "ui/tweens/ReversibleTweenAnimation.h"

namespace mg {

class TweenAnimationScale : public ReversibleTweenAnimation {
 public:
  bool setStartValueOnAwake = true;
  glm::vec3 startValue{0, 0, 0};
  glm::vec3 endValue{1, 1, 1};

  void Play() override;
  void PlayReverse() override;


  static auto Describe() {
    using C = TweenAnimationScale;
    return mg::Fields(TweenAnimationBase::Describe(), mg::Field("setStartValueOnAwake", &C::setStartValueOnAwake),
                      mg::Field("startValue", &C::startValue), mg::Field("endValue", &C::endValue),
                      mg::Field("Enabled", &C::animationEnabled_));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void SetStartValues() override;

 private:
  void ScaleTo(const glm::vec3& from, const glm::vec3& to, float seconds, int passes);
};

}  // namespace mg
