#pragma once
// The board's settings asset: the enemy field's timings and the named layouts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/AnimationCurveJson.h"
#include "board/field/FieldModel.h"
#include "platform/reflect/Field.h"

namespace mg {

/// Timings of the enemy field, shared by every layout.
struct EnemyFieldAnimationParameters {
  float moveDuration = 1;
  float lineMovementDelay = 0.3f;
  float enemySpawnDuration = 0.5f;
  float horizontalMovementDelay = 0.05f;
  int dangerZoneIndex = 2;
  AnimationCurve mergeScaleAnimation;
  AnimationCurve mergeMoveAnimation;
  AnimationCurve mergeTextAnimation;
  float mergeTextAnimationDuration = 0;
  float mergeDuration = 0;
  float mergeDelay = 0;
  float bossWaypointAnimationDuration = 0;
  float bossWaypointAnimationDelay = 0;

  float MoveDuration() const { return moveDuration; }
  float LineMovementDelay() const { return lineMovementDelay; }
  float EnemySpawnDuration() const { return enemySpawnDuration; }
  float HorizontalMovementDelay() const { return horizontalMovementDelay; }
  int DangerZoneIndex() const { return dangerZoneIndex; }
  float BossWaypointAnimationDuration() const { return bossWaypointAnimationDuration; }
  float BossWaypointAnimationDelay() const { return bossWaypointAnimationDelay; }

  static auto Describe() {
    using P = EnemyFieldAnimationParameters;
    return mg::Fields(mg::Field("moveDuration", &P::moveDuration), mg::Field("lineMovementDelay", &P::lineMovementDelay),
                      mg::Field("enemySpawnDuration", &P::enemySpawnDuration),
                      mg::Field("horizontalMovementDelay", &P::horizontalMovementDelay),
                      mg::Field("dangerZoneIndex", &P::dangerZoneIndex),
                      mg::Field("mergeScaleAnimation", &P::mergeScaleAnimation),
                      mg::Field("mergeMoveAnimation", &P::mergeMoveAnimation),
                      mg::Field("mergeTextAnimation", &P::mergeTextAnimation),
                      mg::Field("mergeTextAnimationDuration", &P::mergeTextAnimationDuration),
                      mg::Field("mergeDuration", &P::mergeDuration), mg::Field("mergeDelay", &P::mergeDelay),
                      mg::Field("bossWaypointAnimationDuration", &P::bossWaypointAnimationDuration),
                      mg::Field("bossWaypointAnimationDelay", &P::bossWaypointAnimationDelay));
  }
};

class FieldSettingsData {
 public:
  EnemyFieldAnimationParameters animationParameters;
  /// The layouts; at least one, the first being the fallback.
  std::vector<FieldModel> data;

  /// The first layout named exactly `name`; else the first layout, with the
  /// warning "There are no field with name: " + name (also for an empty name).
  const FieldModel& GetFieldByName(std::string_view name) const;

  static auto Describe() {
    return mg::Fields(mg::Field("animationParameters", &FieldSettingsData::animationParameters),
                      mg::Field("data", &FieldSettingsData::data));
  }

  /// Reads the asset's JSON text. Throws std::invalid_argument when it does not
  /// parse, a value does not read, or Check refuses it.
  static FieldSettingsData FromJson(std::string_view text);
  /// Throws std::invalid_argument when the asset holds no layout, or a layout has a
  /// width, defence or enemy row count below 1, negative or non-finite spacing, or
  /// margins that leave no room.
  void Check() const;
};

}  // namespace mg
