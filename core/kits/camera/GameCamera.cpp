/*
 * Each late update moves a goal point, brings the rig to it and then writes a position, rotation
 * and field of view to the driven camera. The goal heads for the sum of a start point, a pan
 * offset and a zoom offset; panning, zooming and centring change those terms and leave the limits
 * on speed and look point to MoveTo. The rig's height picks the place on the three curves. A blend
 * amount run by a tween mixes in the other camera's view just before the result is applied.
 */
#include "core/kits/camera/GameCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/Physics.h"
#include "platform/time/IClock.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/CameraComponent.h"

namespace mg {
namespace {

constexpr float kMaxSpeed = 100.0f;      // units a second a clamped move may cover
constexpr float kGoalRayLength = 1000.0f;
constexpr float kLookRayLength = 100.0f;

// A vector within the limit comes back unchanged; the zero vector does too, so there is no
// division by zero.
glm::vec3 ClampLength(glm::vec3 v, float length) {
  const float have = glm::length(v);
  return have > length && have > 0.0f ? v * (length / have) : v;
}

}  // namespace

void GameCamera::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  smoothness = std::clamp(smoothness, 1.0f, 15.0f);
}

void GameCamera::SetCamera(CameraComponent* camera) { camera_ = camera; }

void GameCamera::Awake() {
  if (!camera_) camera_ = gameObject().GetComponentInChildren<CameraComponent>(true);
  if (GameObject* plane = Manager().Find("ZeroPlane")) {
    plane->transform().SetParent(&transform(), true);
    zeroPlane_ = plane;
  }
  // Goal and start point both begin where the rig stands, so with no offsets the first update asks
  // for no move.
  goal_ = transform().Position();
  CameraStartPoint = goal_;
}

float GameCamera::DeltaTime() const {
  const IClock* clock = Manager().FindService<IClock>();
  return clock != nullptr ? static_cast<float>(clock->DeltaTime()) : 0.0f;
}

std::optional<glm::vec3> GameCamera::ZeroPlaneHit(glm::vec3 from, glm::vec3 direction, float distance) const {
  const Physics* physics = Manager().FindService<Physics>();
  const float length = glm::length(direction);
  if (physics == nullptr || length <= 0.0f) return std::nullopt;
  auto hit = physics->Raycast(from, direction / length, distance, Layers::GetMask({"ZeroPlane"}));
  if (!hit) return std::nullopt;
  return hit->point;
}

glm::vec3 GameCamera::MoveTo(glm::vec3 pos, bool clamp) {
  glm::vec3 d = pos - goal_;
  // A frame of 0.02 s allows 2 units. Without a clock the frame time is 0 and a clamped move adds
  // nothing.
  if (clamp) d = ClampLength(d, kMaxSpeed * DeltaTime());
  goal_ += d;
  const auto hit = ZeroPlaneHit(goal_, transform().Forward(), kGoalRayLength);
  if (!hit) return goal_;
  // The circle is tested after the move, on the point the new goal would look at. With the origin
  // at 0, a radius of 10 and a hit at x = 13, v is 10 and the goal shifts by -3. This correction
  // is not bound by the speed limit, and a ray that misses the plane leaves the goal uncorrected.
  const glm::vec3 v = ClampLength(*hit - originPoint, cameraMovementRadius);
  goal_ += (originPoint + v) - *hit;
  return goal_;
}

void GameCamera::CenterOn(glm::vec3 tr) {
  // The gap is measured from the look point last stored by LateUpdate: looking at x = 2 and asked
  // for x = 5, the start moves by 3.
  CameraStartPoint.x += tr.x - lookPoint_.x;
  CameraStartPoint.z += tr.z - lookPoint_.z;
  CameraCentered.Dispatch(tr - lookPoint_);
}

void GameCamera::MoveOrigin(glm::vec3 origin) {
  originPoint = origin;
  CenterOn(origin);
}

void GameCamera::DeltaZoom(float delta) {
  Zoom += 0.04f * delta;
  SetZoomImpl(Zoom);
}

void GameCamera::SetZoomImpl(float zoom) {
  const glm::vec3 forward = camera_ ? camera_->transform().Forward() : transform().Forward();
  const float h = std::abs(forward.y);
  const float r = (yRange.y - yRange.x) * 0.5f;
  // A camera looking straight ahead changes no height by zooming: half the range bounds it
  // then, instead of a bound that grows without end.
  const float bound = h > 1e-4f ? r / h : r;
  // Moving along the view changes height by the distance times h. For heights 10 to 30, r is 10;
  // with h = 0.5 the bound is 20, which is 10 units of height. The clamped value is kept in Zoom,
  // so further pinching at the bound does not pile up.
  Zoom = std::clamp(zoom, -bound, bound);
  ZoomDelta = forward * Zoom;
  MoveCamera();
}

void GameCamera::SetOffset(glm::vec2 offset) {
  PositionDelta = glm::vec3(offset.x, 0.0f, offset.y);
  MoveCamera();
}

void GameCamera::SetStartPoint(glm::vec3 startPoint) {
  CameraStartPoint = startPoint;
  MoveCamera();
}

void GameCamera::SwitchToAnotherView(CameraComponent* reference) {
  // The running blend is stopped first, so two tweens never write the amount together.
  anotherViewTween_.Kill(false);
  auto* tweens = Manager().FindService<TweenEngine>();
  if (tweens == nullptr) return;
  float target = 0.0f;
  float duration = 0.0f;
  if (anotherViewEnabled_) {
    anotherViewEnabled_ = false;
    // The duration is the distance left: turning back at 0.3 takes 0.3 s, and setting out again
    // from there takes 0.7 s. On the way back the reference passed in is not used.
    duration = anotherViewAmount_;
  } else {
    anotherViewCamera_ = reference;
    anotherViewEnabled_ = true;
    target = 1.0f;
    duration = 1.0f - anotherViewAmount_;
  }
  anotherViewTween_ = tweens->To<float>([this] { return anotherViewAmount_; },
                                        [this](const float& value) { anotherViewAmount_ = value; }, target, duration);
  anotherViewTween_.SetEase(Ease::Linear).SetTarget(*this).OnComplete([this] { anotherViewTween_ = Tween(); });
}

CameraParams GameCamera::GetLocalOffsets(glm::vec3 pos) const {
  CameraParams params;
  const float span = yRange.y - yRange.x;
  // Only the height of pos counts; the place itself comes from the rig's transform. Height 20 in a
  // range of 10 to 30 gives 0.5, which on the default curves means offset -10, angle -15 and field
  // of view 30. An empty range gives 0 instead of dividing by zero.
  const float t = span != 0.0f ? std::clamp((pos.y - yRange.x) / span, 0.0f, 1.0f) : 0.0f;
  const Transform& rig = transform();
  glm::vec3 flat = camera_ ? camera_->transform().Forward() : rig.Forward();
  flat.y = 0.0f;
  // A view straight up or down has no level heading, so the forward offset drops out instead of
  // normalising a zero vector.
  flat = glm::length(flat) > 1e-6f ? glm::normalize(flat) : glm::vec3(0.0f);
  params.Position = rig.TransformPoint(rig.InverseTransformDirection(flat) * forwardOffsetCurve.Evaluate(t));
  const glm::vec3 tilted = AngleAxis(angleCurve.Evaluate(t), glm::vec3(1, 0, 0)) * glm::vec3(0, 0, 1);
  params.Rotation = LookRotation(rig.TransformDirection(tilted));
  const float fov = fovCurve.Evaluate(t);
  if (CameraComponent* camera = camera_.Get()) {
    // Although const, this call sets the live camera's field of view; in LateUpdate, Apply then
    // writes the final one.
    camera->fieldOfView = fov;
    params.ProjMatrix = glm::perspective(glm::radians(fov), camera->GetCamera().Aspect(), camera->nearClipPlane,
                                         camera->farClipPlane);
  } else {
    params.ProjMatrix = glm::perspective(glm::radians(fov), 9.0f / 16.0f, 0.3f, 1000.0f);
  }
  return params;
}

CameraParams GameCamera::GetAnotherViewParams() const {
  CameraParams params;
  CameraComponent* other = anotherViewCamera_.Get();
  // With the other camera gone, the rig's own view takes its place, so a blend still has two valid
  // ends.
  if (other == nullptr) return GetLocalOffsets(transform().Position());
  params.Position = other->transform().Position();
  params.Rotation = other->transform().Rotation();
  params.ProjMatrix = other->GetCamera().ProjectionMatrix();
  return params;
}

void GameCamera::Apply(const CameraParams& cameraParams) {
  CameraComponent* camera = camera_.Get();
  if (camera == nullptr) return;
  camera->transform().SetPosition(cameraParams.Position);
  camera->transform().SetRotation(cameraParams.Rotation);
  // The host camera builds its projection from its lens, so the blended matrix's lens is taken.
  const float m11 = cameraParams.ProjMatrix[1][1];
  // In a perspective matrix this element is 1 / tan(fov / 2), so the line inverts it: 1 gives 90
  // degrees.
  if (m11 != 0.0f) camera->fieldOfView = glm::degrees(2.0f * std::atan(1.0f / m11));
}

void GameCamera::LateUpdate() {
  MoveCamera();
  // A miss keeps the last look point.
  if (auto hit = ZeroPlaneHit(transform().Position(), transform().Forward(), kLookRayLength)) lookPoint_ = *hit;
  const glm::vec3 position = transform().Position();
  if (SmoothMovement) {
    // Smoothness 5 at 0.02 s covers a tenth of the remaining gap. The cap at 1 stops a long frame
    // from overshooting the goal.
    const float t = std::clamp(smoothness * DeltaTime(), 0.0f, 1.0f);
    transform().SetPosition(position + (goal_ - position) * t);
  } else {
    transform().SetPosition(goal_);
  }
  if (GameObject* plane = zeroPlane_.Get()) {
    // The plane is a child of the rig and moves with it, so its height goes back to 0 after the
    // rig's move, ready for the next raycasts.
    glm::vec3 at = plane->transform().Position();
    at.y = 0.0f;
    plane->transform().SetPosition(at);
  }
  const float a = anotherViewAmount_;
  CameraParams params;
  if (a == 0.0f) {
    params = GetLocalOffsets(transform().Position());
  } else if (a > 0.0f && a < 1.0f) {
    params = CameraParams::Lerp(GetLocalOffsets(transform().Position()), GetAnotherViewParams(), a);
  } else {
    params = GetAnotherViewParams();
  }
  Apply(params);
}

}  // namespace mg
