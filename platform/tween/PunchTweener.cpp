#include "platform/tween/PunchTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "platform/scene/Rotation.h"

namespace mg::detail {

PunchTweener::PunchTweener(Getter getter, Setter setter, const glm::vec3& punch, int vibrato, float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(std::max(vibrato, 0)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchTweener::Startup() { start_ = getter_(); }

void PunchTweener::Render(int loop, double pos) {
  const float progress = Progress(loop, pos);
  const float halfSwings = static_cast<float>(vibrato_ + 1);
  float swing = std::sin(progress * halfSwings * std::numbers::pi_v<float>);
  if (swing < 0) swing *= elasticity_;
  const float decay = std::max(0.0f, 1.0f - progress);
  setter_(start_ + punch_ * (swing * decay));
}

void PunchTweener::Release() {
  TweenCore::Release();
  getter_ = nullptr;
  setter_ = nullptr;
}

}  // namespace mg::detail
