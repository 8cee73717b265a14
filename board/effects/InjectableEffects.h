#pragma once
// The field's effects that abilities and merges call for: the halve-hit-points burst, the
// destroy-line sweep, the merge burst and the camera shake. Once started it is what the
// context serves as InjectableEffects; users take it lazily.
//
// Template type "InjectableEffects"; fields: halveHPEffect (template path),
// halveHPEffectLifetime (s), destroyLineEffect (path of an object with an Animator),
// cameraShaker (path of the object with the CameraShaker), mergeEffect (template path),
// mergeEffectLifetime (s).
#include <string>

#include <glm/vec3.hpp>

#include "board/effects/CameraShaker.h"
#include "core/context/InjectableView.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"

namespace mg {

class InjectableEffects : public InjectableView<InjectableEffects> {
 public:
  std::string halveHPEffect;
  float halveHPEffectLifetime = 1.0f;
  Handle<GameObject> destroyLineEffect;
  Handle<CameraShaker> cameraShaker;
  std::string mergeEffect;
  float mergeEffectLifetime = 1.0f;

  /// The burst at a halved block, one unit toward the main camera so it shows over the block.
  void HalveHPEffect(const glm::vec3& position);
  /// Restarts the sweep at the row at `yPosition` (the board's row axis, world z).
  void DestroyLineEffect(float yPosition);
  void PlayMergeEffect(const glm::vec3& position);
  void ShakeCamera();

  static auto Describe() {
    return mg::Fields(mg::Field("halveHPEffect", &InjectableEffects::halveHPEffect),
                      mg::Field("halveHPEffectLifetime", &InjectableEffects::halveHPEffectLifetime),
                      mg::Field("destroyLineEffect", &InjectableEffects::destroyLineEffect),
                      mg::Field("cameraShaker", &InjectableEffects::cameraShaker),
                      mg::Field("mergeEffect", &InjectableEffects::mergeEffect),
                      mg::Field("mergeEffectLifetime", &InjectableEffects::mergeEffectLifetime));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  /// Makes a template under this object at `position`, destroyed after `lifetime` seconds.
  void Burst(const std::string& templatePath, const glm::vec3& position, float lifetime);
};

}  // namespace mg
