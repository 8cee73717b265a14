#pragma once
#include <optional>

#include <glm/vec3.hpp>

namespace mg {

/// Something a pop-up can follow on screen.
class IFollowee {
 public:
  virtual ~IFollowee() = default;
  /// The world point to follow, or none when there is nothing to follow.
  virtual std::optional<glm::vec3> Anchor() const = 0;
};

}  // namespace mg
