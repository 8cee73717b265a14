#include "platform/tween/JumpTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "platform/scene/Rotation.h"

namespace mg::detail {

JumpTweener::JumpTweener(Getter getter, Setter setter, const glm::vec3& end, float power, int jumps)
    : getter_(std::move(getter)), setter_(std::move(setter)), endArg_(end), power_(power), jumps_(std::max(jumps, 1)) {}

void JumpTweener::Startup() {
  start_ = getter_();
  end_ = relative ? start_ + endArg_ : endArg_;
}

void JumpTweener::Render(int loop, double pos) {
  const float progress = Progress(loop, pos);
  const int increments = loopType == LoopType::Incremental ? loop : 0;
  glm::vec3 position = start_ + (end_ - start_) * (progress + static_cast<float>(increments));
  const float hops = progress * static_cast<float>(jumps_);
  const float within = hops - std::floor(hops);
  position.y += power_ * 4.0f * within * (1.0f - within);
  setter_(position);
}

void JumpTweener::Release() {
  TweenCore::Release();
  getter_ = nullptr;
  setter_ = nullptr;
}

}  // namespace mg::detail
