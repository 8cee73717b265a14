/*
 * Runs an endless loop of pause and sweep on a highlight. Start measures the button and the
 * highlight once, then Sweep puts the highlight back at the left, waits, and moves it right; the
 * end of that move calls Sweep again. Both tweens are linked to this component, and the loop ends
 * for good if the highlight is gone when a step begins.
 */
#include "board/effects/ButtonHintFX.h"

#include "board/guns/HostServicesOf.h"

#include <nlohmann/json.hpp>

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

void ButtonHintFX::Start() {
  RectTransform* highlight = sprite.Get();
  RectTransform* own = GetComponent<RectTransform>();
  if (highlight == nullptr || own == nullptr) return;
  buttonWidth = own->Size().x;
  targetMove = buttonWidth + highlight->Size().x;
  Sweep();
}

void ButtonHintFX::Sweep() {
  RectTransform* highlight = sprite.Get();
  if (highlight == nullptr) return;
  glm::vec3 at = highlight->transform().LocalPosition();
  // For a button 200 wide and a highlight 50 wide, the sweep runs from x = -150 to x = 250.
  at.x = -0.5f * buttonWidth - highlight->Size().x;
  highlight->transform().SetLocalPosition(at);
  TweenEngine& tweens = host_services::Tweens(*this);
  step_ = tweens
              .DelayedCall(
                  pause,
                  [this] {
                    // Looked up again because the highlight may have been destroyed during the
                    // pause.
                    RectTransform* moving = sprite.Get();
                    if (moving == nullptr) return;
                    step_ = host_services::Tweens(*this)
                                .LocalMoveX(moving->transform(), targetMove, duration)
                                .SetEase(easing)
                                .OnComplete([this] { Sweep(); })
                                .SetLink(*this);
                  },
                  true)
              .SetLink(*this);
}

void ButtonHintFX::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void ButtonHintFX::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
