/*
 * Plays the slot's opening: the doors shrink to zero width while floor and defender rise together
 * over one duration. Old tweens on the parts are killed before their start pose is set, so that a
 * replay does not work against them.
 */
#include "board/field/DefenderSpawnAnimator.h"


#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

void DefenderSpawnAnimator::Animate(Transform* objectToShow, TweenEngine& tweens) {
  if (objectToShow == nullptr) return;
  objectToShow->SetLocalPosition(objectToShow->LocalPosition() - glm::vec3(0, startMovePosition, 0));
  for (GameObject* part : {floor.Get(), leftDoor.Get(), rightDoor.Get()}) {
    if (part != nullptr) tweens.KillTweensOf(part->transform());
  }
  for (GameObject* door : {leftDoor.Get(), rightDoor.Get()}) {
    if (door == nullptr) continue;
    door->transform().SetLocalScale({1, 1, 1});
    tweens.ScaleX(door->transform(), 0, duration);
  }
  if (GameObject* plate = floor.Get()) {
    plate->transform().SetLocalPosition({0, -startMovePosition, 0});
    tweens.LocalMoveY(plate->transform(), 0, duration);
  }
  // The object was lowered above, so this ends where it began: from y 0 with a move of 1, -1 back
  // to 0.
  tweens.LocalMoveY(*objectToShow, objectToShow->LocalPosition().y + startMovePosition, duration);
}

void DefenderSpawnAnimator::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
