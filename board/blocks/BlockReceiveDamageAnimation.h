#pragma once
// A block's answer to a hit: its parts swell and settle, and a damage number ("-12")
// pops up above it. Hits that land while the number shows add up in that number, which
// grows a little with each; the next hit after it has gone starts a new one.
//
// Template type "BlockReceiveDamageAnimation"; fields (defaults in brackets):
// transformsToScale (paths), animation (curve shaping the swell; one returning to 0 ends at
// rest), duration (s), text (template path of the number: an object with WorldCanvasText),
// textDisplayDuration (0.5 s), fadeOutDuration (0.5 s), zeroScale ([0, 0, 0]),
// startingScale (0.01), hitScaleIncrease (0.005).
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"

namespace mg {

class BlockReceiveDamageAnimation : public Component {
 public:
  std::vector<Handle<GameObject>> transformsToScale;
  AnimationCurve animation;
  float duration = 0.2f;
  std::string text;
  float textDisplayDuration = 0.5f;
  float fadeOutDuration = 0.5f;
  glm::vec3 zeroScale{0, 0, 0};
  float startingScale = 0.01f;
  float hitScaleIncrease = 0.005f;

  /// Shows a hit of `damage`.
  void Play(std::int64_t damage);

  /// The number on show, while it shows.
  const Handle<GameObject>& DamageDealedText() const { return damageDealedText; }
  std::int64_t TotalDamage() const { return totalDamage; }
  float NextScale() const { return nextScale; }

  static auto Describe() {
    return mg::Fields(mg::Field("transformsToScale", &BlockReceiveDamageAnimation::transformsToScale),
                      mg::Field("animation", &BlockReceiveDamageAnimation::animation),
                      mg::Field("duration", &BlockReceiveDamageAnimation::duration),
                      mg::Field("text", &BlockReceiveDamageAnimation::text),
                      mg::Field("textDisplayDuration", &BlockReceiveDamageAnimation::textDisplayDuration),
                      mg::Field("fadeOutDuration", &BlockReceiveDamageAnimation::fadeOutDuration),
                      mg::Field("zeroScale", &BlockReceiveDamageAnimation::zeroScale),
                      mg::Field("startingScale", &BlockReceiveDamageAnimation::startingScale),
                      mg::Field("hitScaleIncrease", &BlockReceiveDamageAnimation::hitScaleIncrease));
  }
  void ReadFields(const nlohmann::json& fields) override;

 private:
  void ShowNewNumber(std::int64_t damage);

  Handle<GameObject> damageDealedText;
  std::int64_t totalDamage = 0;
  float nextScale = 0;
  Tween tween;
};

}  // namespace mg
