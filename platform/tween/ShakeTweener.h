#pragma once
// The tweener of random jolts around a start.
// Errors: none; a tweener whose owners are gone stops without calling back.
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/random/IRandomSource.h"
#include "platform/tween/TweenCore.h"

namespace mg::detail {

/// Random jolts around the start: vibrato jolts per second, each within `randomness`
/// degrees of the reverse of the last, scaled by strength per axis, fading out if asked;
/// it ends back at the start.
class ShakeTweener : public TweenCore {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(const glm::vec3&)>;
  /// Made by TweenEngine; the jolts are drawn from `random`, shared with the engine.
  ShakeTweener(Getter getter, Setter setter, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut,
               std::shared_ptr<IRandomSource> random);

 protected:
  void Startup() override;
  void Render(int loop, double pos) override;
  void Release() override;

 private:
  Getter getter_;
  Setter setter_;
  glm::vec3 strength_, start_{0.0f};
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  std::shared_ptr<IRandomSource> random_;
  std::vector<glm::vec3> points_;
};

}  // namespace mg::detail
