#include "board/turn/RewindCommand.h"

#include <vector>

#include "board/blocks/BlockBaseView.h"
#include "board/field/FieldSettings.h"
#include "board/field/IEnemyField.h"
#include "board/turn/TurnMovers.h"
#include "core/contracts/IBossMoveProvider.h"

namespace mg {

void RewindCommand::Execute() {
  Retain();
  animationParameters = FieldSettings->Data.animationParameters;
  Coroutiner->StartCoroutine(RewindRoutine(std::static_pointer_cast<RewindCommand>(shared_from_this())));
}

Routine RewindCommand::RewindRoutine(std::shared_ptr<RewindCommand> self) {
  IEnemyField& field = *self->EnemyField;
  const FieldModel layout = field.GetFieldModel();
  const int dangerZoneIndex = self->animationParameters.dangerZoneIndex;

  IEnemyField::BlockList* blocks = field.Enemies();
  if (blocks == nullptr || blocks->empty()) {
    self->enemyMoveEndSignal->Dispatch(EnemyMoveEndModel(true, false));
    self->Release();
    co_return;
  }

  const int minRow = TurnMovers::MinRow(*blocks);
  std::vector<Handle<BlockBaseView>> tooHigh;
  for (const auto& handle : *blocks) {
    const BlockBaseView* block = handle.Get();
    if (block != nullptr && block->CellPosition.y > kHighestRewoundRow) tooHigh.push_back(handle);
  }
  for (const auto& handle : tooHigh) TurnMovers::TakeOut(blocks, handle, false);

  const Handle<BlockBaseView> boss = self->BossFightProvider->BossView();
  IBossMoveProvider& bossMoves = *self->BossFightProvider;
  auto isBoss = [&boss](const BlockBaseView* block) { return boss.Valid() && boss.Get() == block; };

  TurnMovers movers(*self->Clock, layout, self->animationParameters, 1);
  movers.Reserve(blocks->size());
  for (const auto& handle : *blocks) {
    BlockBaseView* block = handle.Get();
    if (block == nullptr) continue;
    movers.Start(*block, isBoss(block) ? bossMoves.GetRewindMove(0) : glm::ivec2(0, 1), minRow);
  }

  while (movers.AnyRunning()) {
    movers.Pump([&](TurnMovers::Entry& entry) {
      BlockBaseView* block = entry.mover.Block();
      if (block == nullptr || entry.steps > 0) return;
      if (block->CellPosition.y <= kHighestRewoundRow) {
        entry.steps = 1;
        entry.mover.Repeat(isBoss(block) ? bossMoves.GetRewindMove(1) : glm::ivec2(0, 1));
        entry.running = true;
        return;
      }
      TurnMovers::TakeOut(field.Enemies(), Handle<BlockBaseView>(block), false);
    });
    co_await NextUpdate{};
  }

  blocks = field.Enemies();
  const std::vector<bool> isDanger = TurnMovers::DangerFlags(blocks, layout.Width(), dangerZoneIndex);
  self->enemyMoveEndSignal->Dispatch(EnemyMoveEndModel(false, false));
  self->Release();
  field.SetDangerZone(isDanger);
}

}  // namespace mg
