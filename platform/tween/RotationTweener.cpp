#include "platform/tween/RotationTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "platform/scene/Rotation.h"
#include "platform/tween/RotateMode.h"

namespace mg::detail {

RotationTweener::RotationTweener(Getter getter, Setter setter, const glm::vec3& endEuler, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), byQuaternion_(false), mode_(mode), endEulerArg_(endEuler) {}

RotationTweener::RotationTweener(Getter getter, Setter setter, const glm::quat& endRotation)
    : getter_(std::move(getter)), setter_(std::move(setter)), byQuaternion_(true), endQuatArg_(endRotation) {}

void RotationTweener::Resolve(const glm::quat& current, bool isRelative) {
  startQuat_ = current;
  startEuler_ = EulerFromQuat(current);
  if (byQuaternion_) {
    endQuat_ = glm::normalize(isRelative ? current * endQuatArg_ : endQuatArg_);
    endEuler_ = EulerFromQuat(endQuat_);
  } else {
    endEuler_ = isRelative ? startEuler_ + endEulerArg_ : endEulerArg_;
    endQuat_ = QuatFromEuler(endEuler_);
  }
}

bool RotationTweener::ApplyFrom(bool isRelative) {
  if (!OwnersAlive()) return true;
  const glm::quat current = getter_();
  Resolve(current, isRelative);
  // The resolved end is where it starts from; it tweens back to the current rotation.
  std::swap(startQuat_, endQuat_);
  std::swap(startEuler_, endEuler_);
  endEuler_ = EulerFromQuat(current);
  fromApplied_ = true;
  setter_(startQuat_);
  return true;
}

void RotationTweener::Startup() {
  if (!fromApplied_) Resolve(getter_(), relative);
}

void RotationTweener::Render(int loop, double pos) {
  const float progress = Progress(loop, pos);
  const bool incremental = loopType == LoopType::Incremental && !byQuaternion_;
  if (!incremental && (byQuaternion_ || mode_ == RotateMode::Fast)) {
    setter_(glm::normalize(glm::slerp(startQuat_, endQuat_, progress)));
    return;
  }
  const float steps = progress + static_cast<float>(incremental ? loop : 0);
  setter_(QuatFromEuler(startEuler_ + (endEuler_ - startEuler_) * steps));
}

void RotationTweener::Release() {
  TweenCore::Release();
  getter_ = nullptr;
  setter_ = nullptr;
}

}  // namespace mg::detail
