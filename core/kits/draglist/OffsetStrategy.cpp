#include "core/kits/draglist/OffsetStrategy.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace mg {

glm::vec3 CircularOffsetStrategy::GetOffsetAt(float myY) const {
  if (!(RadiusPx > 0)) return glm::vec3(0.0f);  // a zero radius would divide by zero
  const float theta = std::clamp(myY / RadiusPx, -glm::half_pi<float>(), glm::half_pi<float>());
  return {RadiusPx - RadiusPx * std::cos(theta), RadiusPx * std::sin(theta) - myY, 0.0f};
}

}  // namespace mg
