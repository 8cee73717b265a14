/*
 * Scales the object's transform through ScaleTo, which both directions share with their ends
 * swapped. Each call replaces the running tween.
 */
#include "ui/tweens/TweenAnimationScale.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

void TweenAnimationScale::SetStartValues() {
  if (setStartValueOnAwake) transform().SetLocalScale(startValue);
}

void TweenAnimationScale::Play() { ScaleTo(startValue, endValue, duration, loops); }

// One pass even when isLooped, while Play passes loops, which is then -1.
void TweenAnimationScale::PlayReverse() { ScaleTo(endValue, startValue, disableDuration, 1); }

void TweenAnimationScale::ScaleTo(const glm::vec3& from, const glm::vec3& to, float seconds, int passes) {
  Stop(false);
  // Jumps to the start size at once, so an interrupted tween's size is dropped and this one shows
  // through the delay.
  transform().SetLocalScale(from);
  Keep(Tweens().Scale(transform(), to, seconds))
      .SetDelay(delay)
      .SetEase(easeFunction)
      .SetLoops(passes, loopType)
      .OnComplete(CompletedHandler());
}

void TweenAnimationScale::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void TweenAnimationScale::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
