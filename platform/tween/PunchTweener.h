#pragma once
// The tweener of a push that swings back to its start.
// Errors: none; a tweener whose owners are gone stops without calling back.
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/tween/TweenCore.h"

namespace mg::detail {

/// A push away from the start and back, swinging past it by `elasticity` of each swing,
/// dying out to end exactly where it began. vibrato is the number of swings after the push.
class PunchTweener : public TweenCore {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(const glm::vec3&)>;
  /// Made by TweenEngine: the getter is read once as the tween starts, the setter called each
  /// update on the main thread.
  PunchTweener(Getter getter, Setter setter, const glm::vec3& punch, int vibrato, float elasticity);

 protected:
  void Startup() override;
  void Render(int loop, double pos) override;
  void Release() override;

 private:
  Getter getter_;
  Setter setter_;
  glm::vec3 punch_, start_{0.0f};
  int vibrato_;
  float elasticity_;
};

}  // namespace mg::detail
