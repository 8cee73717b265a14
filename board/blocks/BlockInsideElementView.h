#pragma once
// The gem or key inside a glass block, spinning about the world's up axis whatever way
// the block has rolled.
//
// Template type "BlockInsideElementView"; fields: startRotation (Euler degrees), speed
// (degrees a second), rotationValue.
#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class BlockInsideElementView : public Component {
 public:
  glm::vec3 startRotation{0, 0, 0};
  float speed = 90;
  float rotationValue = 0;

  /// Turns on by seconds (each update does it with the world's clock).
  void Spin(float seconds);

  static auto Describe() {
    return mg::Fields(mg::Field("startRotation", &BlockInsideElementView::startRotation),
                      mg::Field("speed", &BlockInsideElementView::speed),
                      mg::Field("rotationValue", &BlockInsideElementView::rotationValue));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Update() override;
};

}  // namespace mg
