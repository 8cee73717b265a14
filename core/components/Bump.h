#pragma once
// A pulsing scale: up to scaleValue and back, for ever, while the component is
// enabled (or, with manualSwitch, while switched on from code). Cancelling puts the
// scale back to 1.
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace mg {

class Bump : public Component {
 public:
  float scaleValue = 1.1f;
  /// Seconds of one way (up, or back).
  float scaleTime = 0.7f;
  /// Only code starts the pulse (Enabled(true)); enabling the component does not.
  bool manualSwitch = false;
  Ease ease = kDefaultEase;

  using Component::Enabled;
  /// Starts (true) or cancels (false) the pulse.
  void Enabled(bool value);
  /// Restarts the pulse from the current scale.
  void Tween();
  /// Stops the pulse without completing it, rewinds it and sets the local scale to 1.
  void CancelTween();
  bool IsPulsing() const { return tween.IsActive(); }

  static auto Describe() {
    return mg::Fields(mg::Field("scaleValue", &Bump::scaleValue),
                      mg::Field("scaleTime", &Bump::scaleTime),
                      mg::Field("manualSwitch", &Bump::manualSwitch),
                      mg::Field("ease", &Bump::ease));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { CancelTween(); }

 private:
  mg::Tween tween;
  bool hasTween = false;
};

}  // namespace mg
