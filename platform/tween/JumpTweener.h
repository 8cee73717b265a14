#pragma once
// The tweener of a hopping move.
// Errors: none; a tweener whose owners are gone stops without calling back.
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/tween/TweenCore.h"

namespace mg::detail {

/// A position that moves to an end in hops: each of `jumps` arcs rises `power` above the line.
class JumpTweener : public TweenCore {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(const glm::vec3&)>;
  /// Made by TweenEngine: the getter is read once as the tween starts, the setter called each
  /// update on the main thread; jumps below 1 count as 1.
  JumpTweener(Getter getter, Setter setter, const glm::vec3& end, float power, int jumps);

 protected:
  void Startup() override;
  void Render(int loop, double pos) override;
  void Release() override;

 private:
  Getter getter_;
  Setter setter_;
  glm::vec3 endArg_, start_{0.0f}, end_{0.0f};
  float power_;
  int jumps_;
};

}  // namespace mg::detail
