#include "core/kits/camera/CameraDragMode.h"

#include "core/kits/camera/GameCamera.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/CameraComponent.h"

namespace mg {

void CameraDragMode::Start() {
  if (Scenes == nullptr) return;
  if (CameraComponent* main = CameraComponent::Main(*Scenes)) camera_ = main->gameObject().GetComponentInParent<GameCamera>(true);
  plane_ = Scenes->Find("ZeroPlane");
  if (GameCamera* camera = camera_.Get()) camera->CameraCentered.AddListener(*this, &CameraDragMode::OnCameraCentered);
}

void CameraDragMode::CleanUp() {
  if (GameCamera* camera = camera_.Get()) camera->CameraCentered.RemoveListener(*this, &CameraDragMode::OnCameraCentered);
}

void CameraDragMode::OnCameraCentered(const glm::vec3& delta) {
  LogInfoF("camera centered on ({}, {}, {})", delta.x, delta.y, delta.z);
}

bool CameraDragMode::CantDrag() const {
  const GameCamera* camera = camera_.Get();
  return camera == nullptr || camera->IsAnotherViewEnabled() || camera->IsLocked;
}

void CameraDragMode::StartDragging(const Gesture& gesture) {
  isDragging_ = true;
  const glm::vec3 planeAt = plane_ ? plane_->transform().Position() : glm::vec3(0.0f);
  dragStartPosition_ = PointOnPlane(gesture.Position) - planeAt;
  dragStartPositionDelta_ = camera_->PositionDelta;
}

void CameraDragMode::OnDragStart(const Gesture& gesture) {
  if (gesture.FingerId != 0 || CantDrag()) return;
  StartDragging(gesture);
}

void CameraDragMode::OnDrag(const Gesture& gesture) {
  if (CantDrag() || !isDragging_ || gesture.TouchCount > 1) return;
  if (needReset_) {
    StartDragging(gesture);
    needReset_ = false;
  }
  const glm::vec3 planeAt = plane_ ? plane_->transform().Position() : glm::vec3(0.0f);
  const glm::vec3 at = PointOnPlane(gesture.Position) - planeAt;
  camera_->PositionDelta = dragStartPositionDelta_ + (dragStartPosition_ - at) * 1.2f;
  camera_->MoveCamera();
}

void CameraDragMode::OnDragEnd(const Gesture& gesture) {
  if (gesture.TouchCount == 2) {
    needReset_ = true;
  } else if (gesture.TouchCount == 1) {
    isDragging_ = false;
  }
}

void CameraDragMode::OnPinch(float delta) {
  if (CantDrag()) return;
  camera_->Zoom += 0.04f * delta;
  camera_->SetZoomImpl(camera_->Zoom);
}

}  // namespace mg
