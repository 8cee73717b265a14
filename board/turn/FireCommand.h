#pragma once
// The fire of a turn: every defender on the grid fires at once; once every shot has landed
// (checked once per update) the enemy move starts. The command does not hold its sequence.
#include <utility>
#include <vector>

#include "board/defenders/DefenderView.h"
#include "board/field/IDefenceField.h"
#include "board/signals/GameSignals.h"
#include "board/sounds/TrellgardSounds.h"
#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IScoreManager.h"
#include "platform/async/Task.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Command.h"

namespace mg {

class FireCommand : public SignalCommand<FireStartSignal> {
  Inject<mg::EnemyMoveStart> EnemyMoveStart;
  Inject<IDefenceField> defenceField;
  Inject<IScoreManager> levelManager;
  Inject<TrellgardSounds> sounds;
  Inject<ICoroutineProvider> Coroutiner;
  MG_INJECT(EnemyMoveStart, defenceField, levelManager, sounds, Coroutiner)

 public:
  /// One defender's fire and the defender, which may leave the grid before it ends.
  using Volley = std::pair<Handle<DefenderView>, Task<void>>;

  void Execute() override;

  /// True once every volley has ended (also when it failed) or its defender has gone: a
  /// defender destroyed mid-fire takes its unfinished shots with it, and the enemy move must
  /// still come.
  static bool FireEnded(const std::vector<Volley>& volleys);
};

}  // namespace mg
