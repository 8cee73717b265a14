/*
 * Turns a defender record into a view seated in a slot. The level row picks the template, the view
 * is instantiated, and a local copy of the record takes the row's values and the mode's modifiers
 * before it reaches the view.
 */
#include "board/moves/DefenderLoadCommand.h"

#include <string>

#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace mg {

void DefenderLoadCommand::Execute() {
  DefenderModel model = Arg<0>();
  DefenderPlaceholder* placeholder = Arg<1>().Get();
  if (placeholder == nullptr) {
    Fail();
    return;
  }
  // The template number comes from the row's Prefab, not from the level itself, so several levels
  // can share one look.
  const SingleDefenderModel& row = DefenderViewConfig->GetLevelRow(model.Level);
  const std::string path =
      "Defenders/" + std::string(DefenderTypeName(model.Type)) + "/Defender_" + std::to_string(row.Prefab);
  GameObject* made = nullptr;
  try {
    made = &Scenes->Instantiate(path);
  } catch (const TemplateError&) {
    Fail();
    return;
  }
  DefenderView* view = made->GetComponent<DefenderView>();
  if (view == nullptr) {
    // The object is already in the scene here, so it must be destroyed or it would stay there
    // without a slot.
    Scenes->Destroy(*made);
    Fail();
    return;
  }
  model.SetConfigModel(row);
  const IGameModifiers& modifiers = GameModifiersProvider->Modifiers();
  model.SetDamageMultiplier(modifiers.DefenderDamageMultiplier());
  if (modifiers.DefenderHasDoublePrice()) model.SetPriceMultiplier(2);
  if (modifiers.IsDefendersFree()) model.SetForceUnlock();
  view->InitModel(model, DefenderViewConfig->Data.ShowDamage);
  placeholder->SetDefender(view);
}

}  // namespace mg
