#pragma once
// Spins its object about its z axis in game time.
//
// Template type "ImageRotator"; fields: RotationSpeed (degrees per second).
#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class ImageRotator : public Component {
 public:
  float RotationSpeed = 100.0f;
  /// The object's Euler angles, taken when it starts and turned each update.
  glm::vec3 angle{0.0f};

  /// Turns by `seconds` of game time (what each update does with the frame's time step).
  void Turn(float seconds);

  static auto Describe() {
    return mg::Fields(mg::Field("RotationSpeed", &ImageRotator::RotationSpeed));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace mg
