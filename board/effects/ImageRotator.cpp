#include "board/effects/ImageRotator.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/world/WorldSystem.h"

namespace mg {

void ImageRotator::Start() { angle = transform().EulerAngles(); }

void ImageRotator::Update() { Turn(WorldSystem::Of(Manager()).DeltaTime(false)); }

void ImageRotator::Turn(float seconds) {
  // Kept within a turn so a long spin does not lose precision.
  angle.z = std::fmod(angle.z + RotationSpeed * seconds, 360.0f);
  transform().SetEulerAngles(angle);
}

void ImageRotator::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void ImageRotator::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
