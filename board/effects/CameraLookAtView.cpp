/*
 * Places a camera around a point and turns it to face that point. Start looks up the camera on the
 * same object, so SetLookAt does nothing before then or when the object has none.
 */
#include "board/effects/CameraLookAtView.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/Rotation.h"
#include "platform/world/CameraComponent.h"

namespace mg {

void CameraLookAtView::Start() { cam = Handle<CameraComponent>(GetComponent<CameraComponent>()); }

void CameraLookAtView::SetLookAt(const glm::vec3& point, const glm::vec3& normal, float distance) {
  CameraComponent* camera = cam.Get();
  if (camera == nullptr) return;
  const glm::vec3 offset = QuatFromEuler(angle) * normal * distance;
  Transform& t = camera->transform();
  t.SetPosition(point + offset);
  const float length = glm::length(offset);
  if (length <= 0.00001f) return;  // at the point itself there is no direction to look along
  // The up vector is at right angles to both the view line and world x: from straight above,
  // (0,1,0) × (1,0,0) gives (0,0,-1).
  t.LookAt(point, glm::cross(offset / length, glm::vec3(1, 0, 0)));
}

void CameraLookAtView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void CameraLookAtView::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
