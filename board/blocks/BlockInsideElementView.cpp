#include "board/blocks/BlockInsideElementView.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "board/blocks/BlockFields.h"
#include "platform/scene/Rotation.h"
#include "platform/world/WorldSystem.h"

namespace mg {

void BlockInsideElementView::Update() { Spin(WorldSystem::Of(Manager()).DeltaTime()); }

void BlockInsideElementView::Spin(float seconds) {
  rotationValue += seconds * speed;
  const float angle = std::fmod(rotationValue, 360.0f);
  transform().SetRotation(AngleAxis(angle, {0, 1, 0}) * QuatFromEuler(startRotation));
}

void BlockInsideElementView::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  block_fields::Read(reader, "startRotation", startRotation);
  reader.Read("speed", speed);
  reader.Read("rotationValue", rotationValue);
  reader.Finish();
}

void BlockInsideElementView::WriteFields(nlohmann::json& fields) const {
  fields["startRotation"] = {startRotation.x, startRotation.y, startRotation.z};
  fields["speed"] = speed;
  fields["rotationValue"] = rotationValue;
}

}  // namespace mg
