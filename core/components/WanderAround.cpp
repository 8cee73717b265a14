#include "core/components/WanderAround.h"

#include <glm/geometric.hpp>

#include "core/components/PerlinNoise.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/SceneManager.h"

namespace mg {

namespace {

// Below this squared distance two vectors count as equal: nothing else moved the object.
constexpr float kSameSquared = 9.9999994e-11f;

bool Moved(const glm::vec3& now, const glm::vec3& last) {
  const glm::vec3 d = now - last;
  return glm::dot(d, d) >= kSameSquared;
}

}  // namespace

glm::vec3 WanderAround::Noise(const glm::vec3& amplitude) const {
  const float now = gameClock != nullptr ? static_cast<float>(gameClock->Time()) : 0.0f;
  const float t = now * TimeScale + Offset;
  return {amplitude.x * (1 - 2 * PerlinNoise(t, 0)), amplitude.y * (1 - 2 * PerlinNoise(t, 5)),
          amplitude.z * (1 - 2 * PerlinNoise(t, 10))};
}

glm::vec3 WanderAround::MovementNoiseVector() const { return Noise(TranslateAmplitude); }
glm::vec3 WanderAround::RotationNoiseVector() const { return Noise(RotateAmplitude); }

void WanderAround::SetUp() {
  gameClock = Manager().FindService<IClock>();
  IRandomSource* random = Manager().FindService<IRandomSource>();
  Offset = random != nullptr ? random->Range(0.0f, 1.0f) * 1000 : 0.0f;
  startPosition = transform().LocalPosition() - MovementNoiseVector();
  startAngles = transform().LocalEulerAngles() - RotationNoiseVector();
  lastPosition = startPosition;
  lastAnlges = startAngles;
}

void WanderAround::StartWandering() {
  SetUp();
  isWorking = true;
}

void WanderAround::LateUpdate() {
  if (!isWorking) return;
  Transform& t = transform();
  if (Moved(t.LocalPosition(), lastPosition)) startPosition = t.LocalPosition() - MovementNoiseVector();
  t.SetLocalPosition(startPosition + MovementNoiseVector());
  lastPosition = t.LocalPosition();

  if (Moved(t.LocalEulerAngles(), lastAnlges)) startAngles = t.LocalEulerAngles() - RotationNoiseVector();
  t.SetLocalRotation(QuatFromEuler(startAngles + RotationNoiseVector()));
  lastAnlges = t.LocalEulerAngles();
}

void WanderAround::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
