/*
 * Plays a material colour both ways through ColorTo, which gets swapped ends and its own seconds
 * for the reverse. The material is bound in SetStartValues, so ColorTo checks for a renderer
 * before it touches the colour.
 */
#include "ui/tweens/TweenAnimationMaterialColor.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

void TweenAnimationMaterialColor::SetStartValues() {
  if (material_.Bind(GetComponent<MeshRenderer>())) material_.Set(materialColorPropertyName, startValue);
}

void TweenAnimationMaterialColor::Play() { ColorTo(startValue, endValue, duration); }

void TweenAnimationMaterialColor::PlayReverse() { ColorTo(endValue, startValue, disableDuration); }

void TweenAnimationMaterialColor::ColorTo(Color from, Color to, float seconds) {
  Stop(false);
  if (material_.Renderer() == nullptr) return;
  // Set before the tween is made, so the colour jumps to its start at once and shows through the
  // delay.
  material_.Set(materialColorPropertyName, from);
  Keep(material_.To(Tweens(), materialColorPropertyName, to, seconds))
      .SetDelay(delay)
      .SetEase(easeFunction)
      .OnComplete(CompletedHandler());
}

void TweenAnimationMaterialColor::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void TweenAnimationMaterialColor::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
