#pragma once
// The spawn slot's doors and floor: the doors slide open and the new defender rises
// with the floor from below the slot.
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class TweenEngine;

class DefenderSpawnAnimator : public Component {
 public:
  Handle<GameObject> leftDoor;
  Handle<GameObject> rightDoor;
  Handle<GameObject> floor;
  float duration = 0.4f;
  /// Units below the slot where the new defender starts.
  float startMovePosition = 1.0f;

  /// Plays the spawn on objectToShow (just seated on the slot); nothing for none.
  void Animate(Transform* objectToShow, TweenEngine& tweens);

  /// Template type "DefenderSpawnAnimator"; fields: leftDoor, rightDoor, floor (object
  /// paths), duration, startMovePosition.
  static auto Describe() {
    return mg::Fields(mg::Field("leftDoor", &DefenderSpawnAnimator::leftDoor),
                      mg::Field("rightDoor", &DefenderSpawnAnimator::rightDoor),
                      mg::Field("floor", &DefenderSpawnAnimator::floor),
                      mg::Field("duration", &DefenderSpawnAnimator::duration),
                      mg::Field("startMovePosition", &DefenderSpawnAnimator::startMovePosition));
  }
  void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace mg
