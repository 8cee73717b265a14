/*
 * Advances an angle by the world's clock and sets the object's rotation afresh from it on each
 * update.
 */
#include "board/blocks/BlockInsideElementView.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/Rotation.h"
#include "platform/world/WorldSystem.h"

namespace mg {

void BlockInsideElementView::Update() { Spin(WorldSystem::Of(Manager()).DeltaTime()); }

void BlockInsideElementView::Spin(float seconds) {
  rotationValue += seconds * speed;
  // Only the angle used is wrapped: a rotationValue of 450 turns by 90.
  const float angle = std::fmod(rotationValue, 360.0f);
  // The spin is on the left, so it applies after startRotation and stays about the vertical.
  transform().SetRotation(AngleAxis(angle, {0, 1, 0}) * QuatFromEuler(startRotation));
}

void BlockInsideElementView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void BlockInsideElementView::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
