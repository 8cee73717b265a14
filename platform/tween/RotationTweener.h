#pragma once
// The tweener of a rotation.
// Errors: none; a tweener whose owners are gone stops without calling back.
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/tween/RotateMode.h"
#include "platform/tween/TweenCore.h"

namespace mg::detail {

/// A rotation to Euler angles or to a quaternion.
class RotationTweener : public TweenCore {
 public:
  using Getter = std::function<glm::quat()>;
  using Setter = std::function<void(const glm::quat&)>;
  /// Made by TweenEngine, to Euler degrees (the mode says which way round) or to a quaternion
  /// (the shortest way). The getter is read once as the tween starts.
  RotationTweener(Getter getter, Setter setter, const glm::vec3& endEuler, RotateMode mode);
  RotationTweener(Getter getter, Setter setter, const glm::quat& endRotation);
  /// Rotations have a "from" form (TweenCore.h).
  bool ApplyFrom(bool isRelative) override;

 protected:
  void Startup() override;
  void Render(int loop, double pos) override;
  void Release() override;

 private:
  void Resolve(const glm::quat& current, bool isRelative);
  Getter getter_;
  Setter setter_;
  bool byQuaternion_;
  RotateMode mode_ = RotateMode::Fast;
  glm::vec3 endEulerArg_{0.0f};
  glm::quat endQuatArg_{1, 0, 0, 0};
  glm::vec3 startEuler_{0.0f}, endEuler_{0.0f};
  glm::quat startQuat_{1, 0, 0, 0}, endQuat_{1, 0, 0, 0};
  bool fromApplied_ = false;
};

}  // namespace mg::detail
