#pragma once
// An idle wobble: after StartWandering() the object's local position and rotation drift
// smoothly around a base, by noise sampled along game time. When something else moves
// the object, the wobble takes the new place as its base.
#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/time/IClock.h"

namespace mg {

class WanderAround : public Component {
 public:
  glm::vec3 TranslateAmplitude{0.2f, 0.2f, 0.2f};
  /// Degrees.
  glm::vec3 RotateAmplitude{7, 5, 7};
  /// How fast the noise runs along game time.
  float TimeScale = 0.1f;

  /// Takes the base again and starts the wobble.
  void StartWandering();
  /// Stops the wobble; the object stays where it is.
  void StopWandering() { isWorking = false; }
  bool IsWorking() const { return isWorking; }

  glm::vec3 OriginalPosition() const { return startPosition; }
  /// Euler degrees.
  glm::vec3 OriginalRotation() const { return startAngles; }
  /// The offset from the base position now, each axis within its amplitude.
  glm::vec3 MovementNoiseVector() const;
  /// The offset from the base angles now, in degrees.
  glm::vec3 RotationNoiseVector() const;

  static auto Describe() {
    return mg::Fields(mg::Field("TranslateAmplitude", &WanderAround::TranslateAmplitude),
                      mg::Field("RotateAmplitude", &WanderAround::RotateAmplitude),
                      mg::Field("TimeScale", &WanderAround::TimeScale));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override { SetUp(); }
  void LateUpdate() override;
  void OnDestroy() override { isWorking = false; }

 private:
  void SetUp();
  glm::vec3 Noise(const glm::vec3& amplitude) const;

  bool isWorking = false;
  glm::vec3 startPosition{0};
  glm::vec3 lastPosition{0};
  glm::vec3 startAngles{0};
  glm::vec3 lastAnlges{0};
  float Offset = 0;
  const IClock* gameClock = nullptr;  // the scene host's, found once at set-up
};

}  // namespace mg
