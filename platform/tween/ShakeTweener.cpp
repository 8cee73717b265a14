#include "platform/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "platform/scene/Rotation.h"

namespace mg::detail {

ShakeTweener::ShakeTweener(Getter getter, Setter setter, const glm::vec3& strength, int vibrato, float randomness,
                           bool fadeOut, std::shared_ptr<IRandomSource> random)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(std::max(vibrato, 1)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      random_(std::move(random)) {}

void ShakeTweener::Startup() {
  start_ = getter_();
  const int segments = std::max(2, static_cast<int>(std::lround(vibrato_ * duration)));
  points_.assign(static_cast<std::size_t>(segments) + 1, glm::vec3(0.0f));
  auto randomUnit = [this] {
    for (int attempt = 0; attempt < 16; ++attempt) {
      const glm::vec3 v(random_->Range(-1.0f, 1.0f), random_->Range(-1.0f, 1.0f), random_->Range(-1.0f, 1.0f));
      const float length = glm::length(v);
      if (length > 1e-3f && length <= 1.0f) return v / length;
    }
    return glm::vec3(1, 0, 0);
  };
  glm::vec3 direction = randomUnit();
  for (int i = 1; i < segments; ++i) {
    if (i > 1) {
      // Each jolt goes roughly back the way the last one came, turned by up to `randomness`.
      const glm::vec3 back = -direction;
      glm::vec3 axis = glm::cross(back, randomUnit());
      if (glm::length(axis) < 1e-4f) axis = glm::cross(back, glm::vec3(0, 1, 0));
      if (glm::length(axis) < 1e-4f) axis = glm::vec3(1, 0, 0);
      const float angle = random_->Range(0.0f, randomness_);
      direction = glm::normalize(AngleAxis(angle, axis) * back);
    }
    const float amplitude = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
    points_[static_cast<std::size_t>(i)] = strength_ * direction * amplitude;
  }
}

void ShakeTweener::Render(int loop, double pos) {
  if (points_.size() < 2) return;
  const float progress = std::clamp(Progress(loop, pos), 0.0f, 1.0f);
  const int segments = static_cast<int>(points_.size()) - 1;
  const float at = progress * static_cast<float>(segments);
  const int index = std::min(static_cast<int>(at), segments - 1);
  const float within = at - static_cast<float>(index);
  const auto i = static_cast<std::size_t>(index);
  setter_(start_ + glm::mix(points_[i], points_[i + 1], within));
}

void ShakeTweener::Release() {
  TweenCore::Release();
  getter_ = nullptr;
  setter_ = nullptr;
  random_.reset();
}

}  // namespace mg::detail
