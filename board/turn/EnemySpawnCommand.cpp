#include "board/turn/EnemySpawnCommand.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "board/blocks/BlockView.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/EnemyFactory.h"
#include "board/blocks/KeyBlockView.h"
#include "board/field/IEnemyField.h"
#include "board/waves/AttackersSpawnerFactory.h"
#include "board/waves/WaveMath.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace mg {

void EnemySpawnCommand::Execute() {
  const EnemySpawnInstructions& instructions = Arg<0>();
  const FieldModel& layout = EnemyField->GetFieldModel();
  const int width = instructions.fieldModel != nullptr ? instructions.fieldModel->Width() : layout.Width();
  const int topRow = layout.EnemyRows() - 1;
  IEnemyField::BlockList blocks(std::size_t(std::max(0, width)));

  std::vector<Attacker> attackers;
  try {
    attackers = AttackerSpawnerFactory->GetSpawnerForTurnNumber(instructions.wave, instructions.SpawnSequence)
                    ->SpawnAttackersForTurnNumber(instructions.wave);
  } catch (const std::exception& error) {
    // A wave configuration that names what it lacks must not end the run: this turn brings
    // no wave, and the player keeps the move.
    LogErrorF("No wave for turn {}: {}", instructions.wave, error.what());
  }
  if (width <= 0) {
    if (!attackers.empty()) LogWarning("error in random blocks positioning");
    LogWarning("error in currency blocks positioning");
    EnemyField->SpawnEnemies(blocks);
    return;
  }

  const IGameModifiers& modifiers = GameModifiersProvider->Modifiers();
  const std::int64_t blocksFactor = modifiers.BlocksHPMultiplier();
  const std::int64_t bossFactor = modifiers.BossHPMultiplier();
  for (const Attacker& attacker : attackers) {
    const int column = attacker.Coordinates.X;
    // A column off the layout gets no block: one made there could never be placed.
    if (column < 0 || column >= width) {
      LogWarning("error in random blocks positioning");
      continue;
    }
    std::int64_t hp = wave::SaturatingMul(attacker.Hp, blocksFactor);
    std::int64_t startHp = wave::SaturatingMul(attacker.StartHp, blocksFactor);
    const glm::ivec2 position(column, topRow);
    Handle<BlockBaseView> made;
    switch (attacker.Type.kind) {
      case AttackerKind::OrdinaryAttacker:
        made = EnemyFactory->LoadBlock(hp, startHp, position);
        break;
      case AttackerKind::BossAttacker:
        made = EnemyFactory->LoadBoss(wave::SaturatingMul(hp, bossFactor), wave::SaturatingMul(startHp, bossFactor),
                                      position);
        break;
      case AttackerKind::MegaBossAttacker:
        made = EnemyFactory->LoadMegaBoss(wave::SaturatingMul(hp, bossFactor),
                                          wave::SaturatingMul(startHp, bossFactor), position);
        BossFightProvider->Activate(made, false, attacker.Type.waypointsCount);
        break;
      case AttackerKind::KeyAttacker:
        made = EnemyFactory->LoadKeyBlock(position);
        break;
      case AttackerKind::StarAttacker:
        made = EnemyFactory->LoadCurrencyBlock(1, position);
        break;
      default:
        break;
    }
    Handle<BlockBaseView>& slot = blocks[std::size_t(column)];
    // A later attacker of the same column takes its place; the block it replaces never
    // reaches the field, so it must not stay in the scene either.
    if (BlockBaseView* replaced = slot.Get()) mg::Destroy(&replaced->gameObject());
    slot = made;
  }
  EnemyField->SpawnEnemies(blocks);
}

}  // namespace mg
