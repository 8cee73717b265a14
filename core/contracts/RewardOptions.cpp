#include "core/contracts/RewardOptions.h"

#include "platform/render/Camera.h"

namespace mg {

OptionalPosition OptionalPosition::AtPosition(const Camera& camera, glm::vec3 worldPosition) {
  return OptionalPosition{true, camera.WorldToScreenPoint(worldPosition)};
}

}  // namespace mg
