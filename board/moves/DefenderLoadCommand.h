#pragma once
// Builds a record's defender in a slot: the template of its level row and type, the row's
// damage, shots and key price, then the running mode's modifiers, applied once here. Runs
// to its end inside the dispatch, so the dispatcher finds the new view in the slot. Fails
// quietly, leaving the slot as it was, when the template is missing or has no DefenderView.
#include "board/defenders/DefenderViewConfig.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/Command.h"

namespace mg {

class DefenderLoadCommand : public SignalCommand<DefenderLoadSignal> {
  Inject<SceneManager> Scenes;
  Inject<mg::DefenderViewConfig> DefenderViewConfig;
  Inject<IGameModifiersProvider> GameModifiersProvider;
  MG_INJECT(Scenes, DefenderViewConfig, GameModifiersProvider)

 public:
  void Execute() override;
};

}  // namespace mg
