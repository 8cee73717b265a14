#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/contracts/IReward.h"

namespace mg {

class Camera;

/// A point where a reward effect plays, or none.
struct OptionalPosition {
  bool Activated = false;
  glm::vec3 Position{0, 0, 0};

  /// An activated position at the camera's screen point of a world position.
  static OptionalPosition AtPosition(const Camera& camera, glm::vec3 worldPosition);
  /// Not activated, at zero.
  static OptionalPosition Empty() { return {}; }
  /// Activated, at the pointer's screen point (pixels).
  static OptionalPosition MouseScreenPosition(glm::vec2 pointerScreen) { return {true, {pointerScreen, 0}}; }
  /// Activated, where the camera's ray through the pointer meets the plane y = 0.5; zero when the
  /// ray runs along the plane or meets it behind the camera.
  static OptionalPosition MouseWorldPosition(const Camera& camera, glm::vec2 pointerScreen);
};

/// One reward to give and where its effects play.
struct RewardOptions {
  /// Every effect off.
  explicit RewardOptions(std::shared_ptr<IReward> reward) : Reward(std::move(reward)) {}
  /// The flying icons and the pop-up at the pointer's screen point, the explosion at its
  /// world point.
  RewardOptions(std::shared_ptr<IReward> reward, glm::vec2 pointerScreen, glm::vec3 pointerWorld)
      : Reward(std::move(reward)),
        Particles{true, {pointerScreen, 0}},
        Explosion{true, pointerWorld},
        PopUp{true, {pointerScreen, 0}} {}

  std::shared_ptr<IReward> Reward;
  /// Screen point the flying icons start from; when activated the reward is paid as the
  /// first icon arrives, else at once.
  OptionalPosition Particles;
  OptionalPosition Explosion;
  OptionalPosition PopUp;
  float PopUpScale = 1;
  /// Set by the rewarder: the id the reward waits under until it is paid.
  std::string DelayId;
};

}  // namespace mg
