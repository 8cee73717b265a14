/*
 * Builds a snapshot by reading the spawn slot, then the grid, then the enemy field. Blocks are
 * sorted by their dynamic type into separate lists, each keeping the order of the enemy field's
 * own list. Empty slots, defenders without a model and null block handles are left out.
 */
#include "modes/snapshot/GameFieldCapture.h"

#include "board/blocks/BlockView.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/KeyBlockView.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/field/IDefenceField.h"
#include "board/field/IDefenderSpawnProvider.h"
#include "board/field/IEnemyField.h"
#include "board/field/LockedKeyViewModel.h"

namespace mg {

SerializedGameField CaptureGameField(const IDefenderSpawnProvider& spawn, const IDefenceField& grid,
                                     IEnemyField& enemies) {
  SerializedGameField field;
  const IDefenderSpawnProvider::KeyList& keys = spawn.KeyViewModels();
  // With key models present, the collected ones are counted; an empty list is stored as every key
  // collected. Three keys with two collected give 2, while no key models and a total of 3 give 3.
  if (!keys.empty()) {
    int collected = 0;
    for (const auto& key : keys)
      if (key && key->ActualCollected()) ++collected;
    field.AlreadyCollectedKeys = collected;
  } else {
    field.AlreadyCollectedKeys = spawn.TotalKeysToOpen();
  }
  field.PlacedDefs = spawn.SpawnCount();
  field.StartSpawnLevel = spawn.StartSpawnLevel();

  const std::vector<DefenderPlaceholder*> slots = grid.GetAllPlaceholders();
  for (std::size_t index = 0; index < slots.size(); ++index) {
    const DefenderPlaceholder* slot = slots[index];
    if (slot == nullptr || slot->Empty()) continue;
    const DefenderModel* shown = slot->Defender()->Model();
    if (shown == nullptr) continue;  // a defender still being built has no record to keep
    DefenderModel model(shown->Type, shown->Level, false);
    // The index counts empty slots too, so defenders in slots 0 and 5 keep 0 and 5 although Defs
    // has just two entries.
    model.StartPosition = int(index);
    field.Defs.push_back(model);
  }

  const IEnemyField::BlockList* blocks = enemies.Enemies();
  // Without a block list the snapshot still carries the spawn counters and defenders.
  if (blocks == nullptr) return field;
  for (const auto& handle : *blocks) {
    const BlockBaseView* block = handle.Get();
    if (block == nullptr) continue;
    if (const auto* hit = dynamic_cast<const BlockView*>(block)) {
      // Filled by position: cell x, cell y, starting HP, current HP. The order must match the
      // members of SerializedAtt.
      SerializedGameField::SerializedAtt att{block->CellPosition.x, block->CellPosition.y, block->StartHP(), block->Hp()};
      switch (hit->Type) {
        case BlockType::Attacker: field.Atts.push_back(att); break;
        case BlockType::Boss: field.Bosses.push_back(att); break;
        case BlockType::MegaBoss: field.MegaBosses.push_back(att); break;
      }
    }
  }
  // No null check is needed here or in the next loop, since dynamic_cast of a null pointer gives
  // null.
  for (const auto& handle : *blocks) {
    const BlockBaseView* block = handle.Get();
    if (dynamic_cast<const KeyBlockView*>(block)) field.Keys.push_back({block->CellPosition.x, block->CellPosition.y});
  }
  for (const auto& handle : *blocks) {
    const BlockBaseView* block = handle.Get();
    if (dynamic_cast<const CurrencyBlockView*>(block))
      field.Stars.push_back({block->CellPosition.x, block->CellPosition.y});
  }
  return field;
}

}  // namespace mg
