#include "board/turn/MoveEnemiesCommand.h"

#include <vector>

#include "board/blocks/BlockBaseView.h"
#include "board/field/FieldSettings.h"
#include "board/field/IEnemyField.h"
#include "board/turn/TurnMovers.h"
#include "core/contracts/IBossMoveProvider.h"
#include "core/contracts/IFreezeAbility.h"

namespace mg {

void MoveEnemiesCommand::Execute() {
  if (FreezeAbility->IsFreezing()) {
    FreezeAbility->NextTurn();
    if (!FreezeAbility->UnfreezeIfNoEnemies()) {
      enemyMoveEndSignal->Dispatch(EnemyMoveEndModel(false, false));
      return;
    }
  }
  Retain();
  animationParameters = FieldSettings->Data.animationParameters;
  Coroutiner->StartCoroutine(MoveRoutine(std::static_pointer_cast<MoveEnemiesCommand>(shared_from_this())));
}

Routine MoveEnemiesCommand::MoveRoutine(std::shared_ptr<MoveEnemiesCommand> self) {
  IEnemyField& field = *self->EnemyField;
  // The layout is copied: a level built while the blocks move must not change this move's steps.
  const FieldModel layout = field.GetFieldModel();
  const int dangerZoneIndex = self->animationParameters.dangerZoneIndex;

  // The field's own list is read afresh at every step: blocks destroyed meanwhile are off it,
  // and a board unloaded meanwhile leaves none.
  IEnemyField::BlockList* blocks = field.Enemies();
  if (blocks == nullptr || blocks->empty()) {
    self->enemyMoveEndSignal->Dispatch(EnemyMoveEndModel(true, false));
    field.SetDangerZone(std::vector<bool>(std::size_t(std::max(0, layout.Width())), false));
    self->Release();
    co_return;
  }

  const int minRow = TurnMovers::MinRow(*blocks);
  std::vector<Handle<BlockBaseView>> wasted;
  for (const auto& handle : *blocks) {
    const BlockBaseView* block = handle.Get();
    if (block != nullptr && block->CellPosition.y == 0 && !block->IsBlock() && block->CanMove()) wasted.push_back(handle);
  }
  for (const auto& handle : wasted) TurnMovers::TakeOut(blocks, handle, true);

  const Handle<BlockBaseView> boss = self->BossFightProvider->BossView();
  TurnMovers movers(*self->Clock, layout, self->animationParameters, 0);
  movers.Reserve(blocks->size());
  for (const auto& handle : *blocks) {
    BlockBaseView* block = handle.Get();
    if (block == nullptr) continue;
    if (!block->CanMove()) {
      block->ResetCanMove();
      continue;
    }
    const glm::ivec2 direction = boss.Valid() && boss.Get() == block ? self->BossFightProvider->GetCurrentMove()
                                                                       : glm::ivec2(0, -1);
    movers.Start(*block, direction, minRow);
  }

  while (movers.AnyRunning()) {
    movers.Pump();
    co_await NextUpdate{};
  }

  blocks = field.Enemies();
  int came = 0;
  if (blocks != nullptr) {
    for (const auto& handle : *blocks) {
      const BlockBaseView* block = handle.Get();
      if (block != nullptr && block->CellPosition.y < 0) ++came;
    }
  }
  field.SetDangerZone(TurnMovers::DangerFlags(blocks, layout.Width(), dangerZoneIndex));
  if (came > 0) self->EnemiesComeSignal->Dispatch(EnemiesComeModel{true, came});
  self->enemyMoveEndSignal->Dispatch(EnemyMoveEndModel(true, came > 0));
  self->Release();
}

}  // namespace mg
