#pragma once
// Points its camera at a spot from a direction given as an angle off a surface normal.
//
// Template type "CameraLookAtView"; fields: angle (Euler degrees).
#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class CameraComponent;

class CameraLookAtView : public Component {
 public:
  /// Its camera, taken when it starts.
  Handle<CameraComponent> cam;
  glm::vec3 angle{0.0f};

  /// Places the camera `distance` from `point` along `normal` turned by `angle`, looking at `point`.
  void SetLookAt(const glm::vec3& point, const glm::vec3& normal, float distance);

  static auto Describe() {
    return mg::Fields(mg::Field("angle", &CameraLookAtView::angle));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Start() override;
};

}  // namespace mg
