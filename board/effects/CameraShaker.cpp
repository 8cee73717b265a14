#include "board/effects/CameraShaker.h"

#include "board/guns/HostServicesOf.h"

#include <nlohmann/json.hpp>

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

void CameraShaker::Shake() {
  TweenEngine& tweens = host_services::Tweens(*this);
  // The running shake is ended at its end, the camera's rest: killed halfway, it would leave
  // the camera off its rest, and the next shake would settle there for good.
  if (shake_.IsActive()) shake_.Kill(true);
  shake_ = tweens.ShakePosition(transform(), duration, glm::vec3(power), vibrato, 90.0f, true).SetLink(*this);
}

void CameraShaker::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void CameraShaker::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
