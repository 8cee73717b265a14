/*
 * Fades one material colour's alpha, building each colour it sets from the material's present one.
 * SetStartValues binds the material, and both plays need that binding.
 */
#include "ui/tweens/TweenAnimationMaterialFade.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

Color TweenAnimationMaterialFade::WithAlpha(float alpha) const {
  // The fade moves the alpha only: the other channels stay as the material has them now.
  Color color = material_.Get(materialColorPropertyName);
  color.a = alpha;
  return color;
}

void TweenAnimationMaterialFade::SetStartValues() {
  if (!material_.Bind(GetComponent<MeshRenderer>())) return;
  // Read before the alpha changes below, or StartColor would report startValue as its alpha.
  startColor_ = material_.Get(materialColorPropertyName);
  material_.Set(materialColorPropertyName, WithAlpha(startValue));
}

void TweenAnimationMaterialFade::Play() {
  Stop(false);
  if (material_.Renderer() == nullptr) return;
  material_.Set(materialColorPropertyName, WithAlpha(startValue));
  FadeTo(endValue, duration);
}

void TweenAnimationMaterialFade::PlayReverse() {
  Stop(false);
  if (material_.Renderer() == nullptr) return;
  // No jump first: a reverse begun at alpha 0.4 goes from 0.4 to startValue, still over the full
  // disableDuration.
  FadeTo(startValue, disableDuration);
}

void TweenAnimationMaterialFade::FadeTo(float alpha, float seconds) {
  // The end colour's red, green and blue are read once, here.
  Keep(material_.To(Tweens(), materialColorPropertyName, WithAlpha(alpha), seconds))
      .SetDelay(delay)
      .OnComplete(CompletedHandler());
}

void TweenAnimationMaterialFade::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void TweenAnimationMaterialFade::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
