/*
 * Links the type names written in templates to the view classes behind them. It has to run before
 * a board template is instantiated, as the names are looked up then. Block and defender types are
 * registered by the same call.
 */
#include "board/field/FieldComponents.h"

#include "board/blocks/BlockComponents.h"
#include "board/defenders/DefenderComponents.h"
#include "board/field/DangerZoneCellView.h"
#include "board/field/DefenderSpawnAnimator.h"
#include "board/field/DefenderSpawnView.h"
#include "board/field/DefenseFieldView.h"
#include "board/field/EnemyCellView.h"
#include "board/field/EnemyFieldView.h"
#include "board/field/LockedKeysView.h"
#include "platform/scene/ComponentRegistry.h"

namespace mg {

void RegisterFieldComponents() {
  RegisterBlockComponents();
  RegisterDefenderComponents();
  // The string is the key templates use, so it changes together with them, whatever the class is
  // called.
  ComponentRegistry::Register<EnemyFieldView>("EnemyFieldView");
  ComponentRegistry::Register<EnemyCellView>("EnemyCellView");
  ComponentRegistry::Register<DangerZoneCellView>("DangerZoneCellView");
  ComponentRegistry::Register<DefenseFieldView>("DefenseFieldView");
  ComponentRegistry::Register<DefenderSpawnView>("DefenderSpawnView");
  ComponentRegistry::Register<DefenderSpawnAnimator>("DefenderSpawnAnimator");
  ComponentRegistry::Register<LockedKeysView>("LockedKeysView");
}

}  // namespace mg
