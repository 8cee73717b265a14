#pragma once
// A wave comes in: the turn's generator names the attackers, each becomes its block on the
// top row of its column (hit points scaled by the run's modifiers; a mega boss starts its
// boss fight) and the field drops them in. Synchronous; never holds.
#include "board/blocks/EnemyFactory.h"
#include "board/field/IEnemyField.h"
#include "board/signals/GameSignals.h"
#include "board/waves/AttackersSpawnerFactory.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "platform/signals/Command.h"

namespace mg {

class EnemySpawnCommand : public SignalCommand<EnemySpawnSignal> {
  Inject<SetEnemyOnFieldSignal> setEnemiesSignal;
  Inject<AttackersSpawnerFactory> AttackerSpawnerFactory;
  Inject<mg::EnemyFactory> EnemyFactory;
  Inject<IBossFightProvider> BossFightProvider;
  Inject<IEnemyField> EnemyField;
  Inject<IGameModifiersProvider> GameModifiersProvider;
  MG_INJECT(setEnemiesSignal, AttackerSpawnerFactory, EnemyFactory, BossFightProvider, EnemyField,
            GameModifiersProvider)

 public:
  void Execute() override;
};

}  // namespace mg
