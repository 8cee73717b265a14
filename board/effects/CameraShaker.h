#pragma once
// Shakes its object (the board's camera) around where it stands: for `duration` seconds, up to
// `power` on every axis, `vibrato` jolts a second each within 90 degrees of the reverse of the
// last, never snapped to whole units, fading out, so it always comes to rest at its start.
// This is the game's one camera shake: the board's effects call it.
//
// Template type "CameraShaker"; fields: power (strength in world units), duration (seconds),
// vibrato (jolts per second).
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace mg {

class CameraShaker : public Component {
 public:
  float power = 0.25f;
  float duration = 0.35f;
  int vibrato = 18;

  /// Ends a running shake where it is and starts a new one from there.
  void Shake();

  static auto Describe() {
    return mg::Fields(mg::Field("power", &CameraShaker::power),
                      mg::Field("duration", &CameraShaker::duration),
                      mg::Field("vibrato", &CameraShaker::vibrato));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  Tween shake_;
};

}  // namespace mg
