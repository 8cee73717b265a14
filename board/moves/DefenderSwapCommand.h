#pragma once
// A defender dropped on another it cannot merge with: dragging stops, the two trade places
// in a short animation (the dragged one flies onto the other's slot, the other hops back
// onto the freed one), then each is seated on the other's slot, the swap is reported and
// the player's move ends. Does not hold its sequence. Fails quietly, the dragged defender
// back on its slot, for a record that no longer holds.
#include <memory>

#include "board/defenders/DefenderAnimationSettings.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/ILevelAnalytic.h"
#include "platform/signals/Command.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

class DefenderSwapCommand : public SignalCommand<DefenderSwapWith> {
  Inject<PlayerEndMove> playerEndMoveSignal;
  Inject<SetDragEnabledSignal> SetDragEnabled;
  Inject<mg::DefenderAnimationSettings> DefenderAnimationSettings;
  Inject<ILevelAnalytic> levelAnalytic;
  Inject<TweenEngine> Tweens;
  MG_INJECT(playerEndMoveSignal, SetDragEnabled, DefenderAnimationSettings, levelAnalytic, Tweens)

 public:
  void Execute() override;

 private:
  void OnSwapAnimated();
};

}  // namespace mg
