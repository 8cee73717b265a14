#pragma once
// A rig for a game seen from above at an angle. The rig heads smoothly for its goal, keeps
// the point it looks at within a circle around its origin, takes the camera's forward
// offset, tilt and field of view from its height through three curves, zooms along the
// view within its height range, and can blend to another camera's view and back.
//
// Template fields: originPoint [x, y, z], cameraMovementRadius, yRange [low, high],
// smoothness (1..15), SmoothMovement, camera (path of the child object with the camera; the
// first camera below the rig when left out), forwardOffsetCurve, angleCurve, fovCurve.
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/kits/camera/CameraParams.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodecs.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"
#include "platform/world/CameraComponent.h"

namespace mg {

class GameObject;

class GameCamera : public Component {
 public:
  bool SmoothMovement = true;
  glm::vec3 originPoint{0.0f};
  float cameraMovementRadius = 10.0f;
  glm::vec2 yRange{10.0f, 30.0f};
  float smoothness = 1.0f;
  AnimationCurve forwardOffsetCurve = AnimationCurve::Linear(0, 0, 1, -20);
  AnimationCurve angleCurve = AnimationCurve::Linear(0, 0, 1, -30);
  AnimationCurve fovCurve = AnimationCurve::Linear(0, 20, 1, 40);

  glm::vec3 CameraStartPoint{0.0f};
  glm::vec3 PositionDelta{0.0f};
  glm::vec3 ZoomDelta{0.0f};
  float Zoom = 0.0f;
  bool IsLocked = false;
  /// Raised by CenterOn with how far the look point is to move.
  Signal<glm::vec3> CameraCentered;

  /// The camera driven (a child of the rig); none until set or read from the template.
  void SetCamera(CameraComponent* camera);
  CameraComponent* GetCameraComponent() const { return camera_.Get(); }
  const glm::vec3& Origin() const { return originPoint; }
  const glm::vec2& YRange() const { return yRange; }
  const glm::vec3& Goal() const { return goal_; }
  const glm::vec3& LookPoint() const { return lookPoint_; }
  bool IsAnotherViewEnabled() const { return anotherViewEnabled_; }
  float AnotherViewAmount() const { return anotherViewAmount_; }

  void MoveCamera() { MoveTo(CameraStartPoint + PositionDelta + ZoomDelta, true); }
  /// Moves the goal toward `pos` (at most 100 units a second with clamp), then back inside the look circle.
  glm::vec3 MoveTo(glm::vec3 pos, bool clamp);
  /// Shifts the start so the look point comes over `tr` (height kept); the rig moves on later updates.
  void CenterOn(glm::vec3 tr);
  void MoveOrigin(glm::vec3 origin);
  /// 1 zooms by half the height range.
  void SetZoom(float absoluteZoom) { SetZoomImpl((yRange.y - yRange.x) * 0.5f * absoluteZoom); }
  void DeltaZoom(float delta);
  /// Zooms along the camera's view, at most half the height range up or down.
  void SetZoomImpl(float zoom);
  void SetOffset(glm::vec2 offset);
  void SetStartPoint(glm::vec3 startPoint);
  /// Blends to `reference`'s view at one unit a second, or back when already heading there.
  void SwitchToAnotherView(CameraComponent* reference);
  /// The camera's place, tilt and lens for the rig at `pos`.
  CameraParams GetLocalOffsets(glm::vec3 pos) const;
  CameraParams GetAnotherViewParams() const;
  void Apply(const CameraParams& cameraParams);

  static auto Describe() {
    return mg::Fields(mg::Field("originPoint", &GameCamera::originPoint),
                      mg::Field("cameraMovementRadius", &GameCamera::cameraMovementRadius),
                      mg::Field("yRange", &GameCamera::yRange), mg::Field("smoothness", &GameCamera::smoothness),
                      mg::Field("SmoothMovement", &GameCamera::SmoothMovement), mg::Field("camera", &GameCamera::camera_),
                      mg::Field("forwardOffsetCurve", &GameCamera::forwardOffsetCurve),
                      mg::Field("angleCurve", &GameCamera::angleCurve), mg::Field("fovCurve", &GameCamera::fovCurve));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  float DeltaTime() const;
  /// The first hit on the "ZeroPlane" layer along a ray, or none.
  std::optional<glm::vec3> ZeroPlaneHit(glm::vec3 from, glm::vec3 direction, float distance) const;

  glm::vec3 goal_{0.0f};
  glm::vec3 lookPoint_{0.0f};
  Handle<GameObject> zeroPlane_;
  Handle<CameraComponent> camera_;
  float anotherViewAmount_ = 0.0f;
  bool anotherViewEnabled_ = false;
  Handle<CameraComponent> anotherViewCamera_;
  Tween anotherViewTween_;
};

}  // namespace mg
