#pragma once
// A highlight that sweeps across its button again and again: from just left of the button
// to past its right edge, with a pause (real time) before each sweep.
//
// Template type "ButtonHintFX"; fields: sprite (path of the highlight's rectangle),
// duration (s), pause (s), easing (ease name).
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace mg {

class RectTransform;

class ButtonHintFX : public Component {
 public:
  Handle<RectTransform> sprite;
  float duration = 1.0f;
  float pause = 0.5f;
  Ease easing = Ease::InOutSine;
  /// Where a sweep ends: the button's width plus the highlight's, set when it starts.
  float targetMove = 0.0f;
  float buttonWidth = 0.0f;

  static auto Describe() {
    return mg::Fields(mg::Field("sprite", &ButtonHintFX::sprite),
                      mg::Field("duration", &ButtonHintFX::duration),
                      mg::Field("pause", &ButtonHintFX::pause),
                      mg::Field("easing", &ButtonHintFX::easing));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Start() override;

 private:
  void Sweep();
  Tween step_;
};

}  // namespace mg
