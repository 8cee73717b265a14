#include "board/effects/ButtonHintFX.h"

#include "board/guns/HostServicesOf.h"

#include <nlohmann/json.hpp>

#include "board/blocks/BlockFields.h"
#include "core/helpers/TweenExtensions.h"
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
  at.x = -0.5f * buttonWidth - highlight->Size().x;
  highlight->transform().SetLocalPosition(at);
  TweenEngine& tweens = host_services::Tweens(*this);
  step_ = tweens
              .DelayedCall(
                  pause,
                  [this] {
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
  UiFields reader(fields, *this);
  block_fields::ReadComponent(reader, "sprite", sprite);
  reader.Read("duration", duration);
  reader.Read("pause", pause);
  block_fields::Read(reader, "easing", easing);
  reader.Finish();
}

void ButtonHintFX::WriteFields(nlohmann::json& fields) const {
  if (const RectTransform* highlight = sprite.Get())
    fields["sprite"] = block_fields::PathFrom(transform(), highlight->transform());
  fields["duration"] = duration;
  fields["pause"] = pause;
  fields["easing"] = std::string(EaseName(easing));
}

}  // namespace mg
