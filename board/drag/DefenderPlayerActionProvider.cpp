#include "board/drag/DefenderPlayerActionProvider.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/drag/DefenderSellView.h"
#include "board/guns/HostServicesOf.h"
#include "board/signals/GamePayloads.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/Physics.h"
#include "platform/time/IClock.h"
#include "platform/world/CameraComponent.h"

namespace mg {

namespace {
bool Occupied(const DefenderPlaceholder* placeholder) { return placeholder != nullptr && !placeholder->Empty(); }
}  // namespace

void DefenderPlayerActionProvider::ViewStart() {
  if (Host* host = gameObject().Manager().FindService<Host>()) {
    GestureRecognizer& gestures = host->Gestures();
    const LifetimeWatch owner = GetLifetime().Watch();
    gestures.Subscribe(GestureType::TouchStart, owner, [this](const Gesture& g) { OnTap(g); });
    gestures.Subscribe(GestureType::Drag, owner, [this](const Gesture& g) { OnDrag(g); });
    gestures.Subscribe(GestureType::TouchUp, owner, [this](const Gesture& g) { OnTapEnd(g); });
  } else {
    LogError("The drag input found no host to take gestures from");
  }
  setDragEnabledSignal->AddListener(*this, &DefenderPlayerActionProvider::SetEnabled);
  RewardedAdRequested->AddListener(*this, &DefenderPlayerActionProvider::ReleaseDefender);
  InterstitialAdRequested->AddListener(*this, &DefenderPlayerActionProvider::ReleaseDefender);
}

double DefenderPlayerActionProvider::Now() const { return host_services::Clock(*this).Time(); }

void DefenderPlayerActionProvider::SetLastActionTime(double time) {
  EnemyField->SetIdleAnimation(false);
  lastActionTime = time;
}

void DefenderPlayerActionProvider::OnTap(const Gesture& gesture) {
  SetLastActionTime(Now());
  if (dragging || gesture.IsOverUi || gesture.StartedOverUi) return;
  draggedDefenderPlaceholder = Handle<DefenderPlaceholder>();
  GameObject* hit = HitObject(gesture.Position);
  if (hit == nullptr) return;
  DefenderPlaceholder* slot = hit->GetComponent<DefenderPlaceholder>();
  if (!Occupied(slot)) return;
  const DefenderModel* model = slot->Defender()->Model();
  if (dragEnabled && model != nullptr && !model->Locked) draggedDefenderPlaceholder = Handle<DefenderPlaceholder>(slot);
  defenderTapSignal->Dispatch(Handle<DefenderPlaceholder>(slot));
  OnDragStart({gesture.FingerId, gesture.Position});
}

void DefenderPlayerActionProvider::OnDragStart(const Touch& touch) {
  SetLastActionTime(Now());
  DefenderPlaceholder* held = draggedDefenderPlaceholder.Get();
  if (!dragEnabled || dragging || !Occupied(held)) return;
  dragging = true;
  startDragGesture = touch;
  DefenderView* defender = held->Defender();
  defender->LockShadowPosition();
  newSnapPosition = held->transform().Position();
  snappedPlaceholder = draggedDefenderPlaceholder;
  defenderStartDragSignal->Dispatch(Handle<DefenderView>(defender));
  // A touched defender jumps to the finger at once.
  if (const std::optional<glm::vec3> point = FingerPoint(touch.position)) SnapDefender(nullptr, *point);
}

void DefenderPlayerActionProvider::OnDrag(const Gesture& gesture) {
  SetLastActionTime(Now());
  if (!Occupied(draggedDefenderPlaceholder.Get()) || !startDragGesture) return;
  if (gesture.FingerId != startDragGesture->finger || gesture.IsOverUi) return;
  dragging = true;
  const std::optional<glm::vec3> point = FingerPoint(gesture.Position);
  if (!point) return;
  GameObject* hit = HitObject(gesture.Position);
  DefenderPlaceholder* candidate = hit != nullptr ? hit->GetComponent<DefenderPlaceholder>() : nullptr;
  DefenderPlaceholder* target = CheckTargetPlaceholder(candidate) ? candidate : nullptr;
  SnapDefender(target, *point);
  DefenderDragging->Dispatch(Handle<DefenderPlaceholder>(target));
}

void DefenderPlayerActionProvider::OnTapEnd(const Gesture& gesture) {
  SetLastActionTime(Now());
  dragging = false;
  defenderTapEndSignal->Dispatch();
  if (gesture.Cancelled && startDragGesture && gesture.FingerId == startDragGesture->finger) {
    // The system took the touch away: no drop where it ended, the defender goes back.
    OnDragEnd(*startDragGesture);
    return;
  }
  OnDragEnd({gesture.FingerId, gesture.Position});
}

void DefenderPlayerActionProvider::ReleaseDefender(bool, const std::string&) {
  if (startDragGesture) OnDragEnd(*startDragGesture);
}

void DefenderPlayerActionProvider::OnDragEnd(const Touch& touch) {
  SetLastActionTime(Now());
  if (!startDragGesture || touch.finger != startDragGesture->finger) return;
  if (DefenderPlaceholder* snapped = snappedPlaceholder.Get()) snapped->DragHighlight(false);
  snappedPlaceholder = Handle<DefenderPlaceholder>();
  DefenderPlaceholder* held = draggedDefenderPlaceholder.Get();
  if (!Occupied(held)) return;
  if (!dragEnabled) {
    held->ResetDefenderPosition();
    draggedDefenderPlaceholder = Handle<DefenderPlaceholder>();
    return;
  }
  defenderEndDragSignal->Dispatch();
  // A listener may have changed the board: look at the held slot again.
  held = draggedDefenderPlaceholder.Get();
  if (!Occupied(held)) {
    draggedDefenderPlaceholder = Handle<DefenderPlaceholder>();
    dragging = false;
    return;
  }
  held->Defender()->UnlockShadowPosition();
  GameObject* hit = HitObject(touch.position);
  if (hit == nullptr) {
    held->ResetDefenderPosition();
    draggedDefenderPlaceholder = Handle<DefenderPlaceholder>();
    return;
  }
  if (held->canBeDragTarget) ShowPlaceHintIfDue();

  const Handle<DefenderPlaceholder> from = draggedDefenderPlaceholder;
  DefenderPlaceholder* target = hit->GetComponent<DefenderPlaceholder>();
  const Handle<DefenderPlaceholder> to(target);
  if (target == nullptr || !target->canBeDragTarget || target == held) {
    held->ResetDefenderPosition();
    if (hit->GetComponent<DefenderSellView>() != nullptr) defenderSellSignal->Dispatch(DefenderSellModel{from});
  } else if (target->Empty()) {
    const DefenderSwapModel move{from, to};
    if (move.ValidateMove()) {
      defenderMoveSignal->Dispatch(move);
    } else {
      held->ResetDefenderPosition();
    }
  } else if (target->Defender()->CanMergeWith(held->Defender())) {
    const DefenderMergeModel merge{from, to};
    if (merge.Validate()) {
      defenderMergeSignal->Dispatch(merge);
    } else {
      held->ResetDefenderPosition();
    }
  } else {
    const DefenderSwapModel swap{from, to};
    if (swap.Validate()) {
      defenderSwapSignal->Dispatch(swap);
    } else {
      held->ResetDefenderPosition();
    }
  }
  draggedDefenderPlaceholder = Handle<DefenderPlaceholder>();
  dragging = false;
}

void DefenderPlayerActionProvider::ShowPlaceHintIfDue() {
  const double now = Now();
  if (!DefenderSpawnProvider->SpawnUnlocked()) return;
  if (now <= lastTimePlaceHintTriggered + double(TutorialConfig->PlaceHint.Cooldown)) return;
  lastTimePlaceHintTriggered = now;
  ShowPlaceHintSignal->Dispatch();
}

bool DefenderPlayerActionProvider::CheckTargetPlaceholder(const DefenderPlaceholder* placeholder) const {
  return placeholder != nullptr && placeholder->canBeDragTarget && placeholder != draggedDefenderPlaceholder.Get();
}

void DefenderPlayerActionProvider::SnapDefender(DefenderPlaceholder* target, glm::vec3 point) {
  if (target != nullptr && target != snappedPlaceholder.Get() && target->canBeDragTarget) {
    SnapDefenderToNewPlaceholder(*target);
  } else if (target == nullptr && snappedPlaceholder.Valid()) {
    SnapDefenderToFinger(point);
  } else if (target == nullptr) {
    newSnapPosition = point + draggingPlanePosition;
  }
  if (DefenderPlaceholder* held = draggedDefenderPlaceholder.Get(); Occupied(held)) {
    held->Defender()->transform().SetPosition(point + draggingPlanePosition);
  }
}

void DefenderPlayerActionProvider::SnapDefenderToNewPlaceholder(DefenderPlaceholder& target) {
  newSnapPosition = target.transform().Position() + (target.Empty() ? glm::vec3(0) : draggingPlanePosition);
  if (DefenderPlaceholder* previous = snappedPlaceholder.Get()) previous->DragHighlight(false);
  snappedPlaceholder = Handle<DefenderPlaceholder>(&target);
  target.DragHighlight(true);
}

void DefenderPlayerActionProvider::SnapDefenderToFinger(glm::vec3 point) {
  if (DefenderPlaceholder* snapped = snappedPlaceholder.Get()) snapped->DragHighlight(false);
  snappedPlaceholder = Handle<DefenderPlaceholder>();
  newSnapPosition = point + draggingPlanePosition;
}

void DefenderPlayerActionProvider::SnapAnimation() {
  DefenderPlaceholder* held = draggedDefenderPlaceholder.Get();
  if (dragging && Occupied(held)) held->Defender()->SetSnapObjectPosition(newSnapPosition);
}

void DefenderPlayerActionProvider::Update() {
  SnapAnimation();
  const double now = Now();
  if (now - lastActionTime > kIdleSeconds) {
    EnemyField->SetIdleAnimation(true);
    lastActionTime = now;  // not through the setter: the animation keeps running
  }
}

std::optional<glm::vec3> DefenderPlayerActionProvider::FingerPoint(glm::vec2 screen) const {
  CameraComponent* camera = CameraComponent::Main(gameObject().Manager());
  if (camera == nullptr) return std::nullopt;
  const Ray ray = camera->ScreenPointToRay(screen);
  const glm::vec3 up(0, 1, 0);
  const float d = glm::dot(ray.direction, up);
  const float distance =
      std::abs(d) < 8 * std::numeric_limits<float>::min() ? 0.0f : -glm::dot(ray.origin, up) / d;
  return ray.GetPoint(distance);
}

GameObject* DefenderPlayerActionProvider::HitObject(glm::vec2 screen) const {
  CameraComponent* camera = CameraComponent::Main(gameObject().Manager());
  if (camera == nullptr) return nullptr;
  const Ray ray = camera->ScreenPointToRay(screen);
  const std::optional<RaycastHit> hit = host_services::Queries(*this).Raycast(ray.origin, ray.direction);
  return hit ? &hit->gameObject() : nullptr;
}

void DefenderPlayerActionProvider::ReadFields(const nlohmann::json& fields) {
  const auto it = fields.find("draggingPlanePosition");
  if (it == fields.end()) return;
  if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() && (*it)[2].is_number()) {
    draggingPlanePosition = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  } else {
    LogError("DefenderPlayerActionProvider: draggingPlanePosition is not three numbers");
  }
}

}  // namespace mg
