/*
 * Builds the enemy half of the board from a FieldModel and keeps the blocks that stand on it.
 * BuildLevel wipes and rebuilds the plates and danger strips, and only then do grid lookups
 * answer, so loading, spawning, styling and the boss way all have to come after it. Blocks enter
 * through LoadEnemies or the two spawn methods, which place them and put them in blocks_ with a
 * listener on their destruction. That listener leads to RemoveBlock, which passes the news on
 * through blockDestroyed, while DestroyField detaches it first and so clears without a word.
 * Dragging, styles and boss markers reach the plates through gridPlates_, indexed by column and
 * then row.
 */
#include "board/field/EnemyFieldView.h"

#include <algorithm>

#include "board/blocks/BlockBaseView.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/EnemyFactory.h"
#include "board/blocks/KeyBlockView.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/field/BossWayPlan.h"
#include "board/field/DangerZoneCellView.h"
#include "board/field/EnemyCellView.h"
#include "board/field/FieldSettings.h"
#include "board/field/SerializedGameField.h"
#include "board/signals/GameSignals.h"
#include "board/styles/LevelStyle.h"
#include "core/contracts/IBossFightProvider.h"
#include "platform/log/Log.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/MaterialLibrary.h"

namespace mg {

// Each listener added here has its counterpart in OnDestroy; a new signal needs both.
void EnemyFieldView::Start() {
  if (clearLevelSignal) clearLevelSignal->AddListener(*this, &EnemyFieldView::DestroyField);
  if (DefenderDragging) DefenderDragging->AddListener(*this, &EnemyFieldView::OnDefenderDragging);
  if (DefenderEndDrag) DefenderEndDrag->AddListener(*this, &EnemyFieldView::OnEndDrag);
  if (LastChanceDecisionSignal) LastChanceDecisionSignal->AddListener(*this, &EnemyFieldView::OnLastChance);
}

// Undoes Start's subscriptions, so a signal that outlives the view does not call into it.
void EnemyFieldView::OnDestroy() {
  if (clearLevelSignal) clearLevelSignal->RemoveListener(*this, &EnemyFieldView::DestroyField);
  if (DefenderDragging) DefenderDragging->RemoveListener(*this, &EnemyFieldView::OnDefenderDragging);
  if (DefenderEndDrag) DefenderEndDrag->RemoveListener(*this, &EnemyFieldView::OnEndDrag);
  if (LastChanceDecisionSignal) LastChanceDecisionSignal->RemoveListener(*this, &EnemyFieldView::OnLastChance);
}

// Without injected settings the shared defaults answer, so callers can use the reference without a
// check.
const EnemyFieldAnimationParameters& EnemyFieldView::Animation() const {
  static const EnemyFieldAnimationParameters defaults;
  return FieldSettings ? FieldSettings->Data.animationParameters : defaults;
}

// Callers have to cope with null from both lookups. Without tweens, spawned blocks go straight to
// their resting place; without a random source, templates and materials fall back to the first
// entry and no sway starts.
TweenEngine* EnemyFieldView::Tweens() const { return Manager().FindService<TweenEngine>(); }
IRandomSource* EnemyFieldView::Random() const { return Manager().FindService<IRandomSource>(); }

// Falls back to the view's own transform, so the result is never null. The cast is there because
// callers need a mutable transform from a const method.
Transform* EnemyFieldView::Parent() const {
  GameObject* object = parent.Get();
  return object != nullptr ? &object->transform() : &const_cast<EnemyFieldView*>(this)->transform();
}

// Picks at random among the templates not yet in failed, and on a throw drops that one and picks
// again, so null means that none is left. With three templates of which one is broken, the other
// two share its cells. A path listed twice is twice as likely. The pick is used as an index, so
// Range must leave out its upper bound.
GameObject* EnemyFieldView::MakeFrom(const std::vector<std::string>& templates, std::vector<std::string>& failed) {
  std::vector<const std::string*> usable;
  for (const std::string& path : templates) {
    if (std::find(failed.begin(), failed.end(), path) == failed.end()) usable.push_back(&path);
  }
  while (!usable.empty()) {
    IRandomSource* random = Random();
    const std::size_t pick = random != nullptr ? std::size_t(random->Range(0, int(usable.size()))) : 0;
    const std::string& path = *usable[pick];
    try {
      return &Manager().Instantiate(path, Parent(), false);
    } catch (const std::exception& error) {
      // Said once per build; the other templates stand in for it.
      LogErrorF("EnemyFieldView: the cell template {} cannot be made: {}", path, error.what());
      // path refers to the string in templates, not to the entry in usable, so it survives the
      // erase below.
      failed.push_back(path);
      usable.erase(usable.begin() + std::ptrdiff_t(pick));
    }
  }
  return nullptr;
}

// A plate or strip that cannot be made leaves an empty handle in its slot, so column and row
// indices stay true and the rest of the field is still built.
void EnemyFieldView::BuildField(const FieldModel& fieldModel) {
  fieldModel_ = fieldModel;
  const int width = std::max(0, fieldModel.Width());
  const int rows = std::max(0, fieldModel.EnemyRows());
  cells_ = fieldModel.GetEnemyCellPositions();
  const std::vector<glm::vec3> dangerPositions = fieldModel.GetDangerZonePositions();
  danger_.assign(std::size_t(width), false);
  gridPlates_.assign(std::size_t(width), std::vector<Handle<EnemyCellView>>(std::size_t(rows)));
  dangerZone_.assign(std::size_t(width), Handle<DangerZoneCellView>());
  // Set before the loops because CellLocalPosition asks OnGrid, which needs this flag, fieldModel_
  // and cells_. Set later, every plate would land on the parent's origin.
  built_ = true;

  // Shared by the whole build, so a broken template is tried once; on a 5 by 8 grid it would
  // otherwise be tried up to forty times.
  std::vector<std::string> failed;
  // An empty path gives an empty list, for which MakeFrom returns null without logging, so the
  // field simply has no strips.
  const std::vector<std::string> dangerTemplate =
      dangerZoneCellPrefab.empty() ? std::vector<std::string>{} : std::vector<std::string>{dangerZoneCellPrefab};
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < rows; ++j) {
      GameObject* made = MakeFrom(cellPrefabs, failed);
      if (made == nullptr) continue;
      made->transform().SetLocalPosition(CellLocalPosition({i, j}));
      EnemyCellView* cell = made->GetComponent<EnemyCellView>();
      if (cell == nullptr) cell = made->GetComponentInChildren<EnemyCellView>(true);
      if (cell == nullptr) {
        LogErrorF("EnemyFieldView: the cell template {} has no EnemyCellView", made->Name());
        continue;
      }
      // Each row a tenth of a second behind the one below: the highlight runs up the column.
      cell->SetDelay(-0.1f * float(j));
      gridPlates_[std::size_t(i)][std::size_t(j)] = Handle<EnemyCellView>(cell);
    }
    GameObject* strip = MakeFrom(dangerTemplate, failed);
    if (strip == nullptr) continue;
    if (std::size_t(i) < dangerPositions.size()) strip->transform().SetLocalPosition(dangerPositions[std::size_t(i)]);
    // Replaces the template's scale outright: x and y become 1 and only z follows the model.
    strip->transform().SetLocalScale({1, 1, fieldModel.DefenceEnemySpace()});
    if (auto* view = strip->GetComponentInChildren<DangerZoneCellView>(true)) {
      dangerZone_[std::size_t(i)] = Handle<DangerZoneCellView>(view);
    }
  }
  // The wall is moved, not made here, which is why DestroyField leaves it alone.
  if (GameObject* back = wall.Get()) {
    back->transform().SetLocalPosition(fieldModel.GetFieldCorners().top + glm::vec3(0, 0, wallOffset));
  }
}

// Runs from BuildLevel and on the clear signal. On a field that was never built all lists are
// empty, so calling it again does no harm.
void EnemyFieldView::DestroyField() {
  if (blocksAddCoroutine) {
    if (auto* routines = Manager().FindService<RoutineRunner>()) routines->Stop(blocksAddCoroutine);
    blocksAddCoroutine = RoutineHandle{};
  }
  // Cleared blocks leave silently: nobody is owed their destruction.
  BlockList leaving = std::move(blocks_);
  // The list is empty before the first block goes, so a RemoveBlock call during the loop finds
  // nothing and dispatches nothing.
  blocks_.clear();
  for (const auto& handle : leaving) {
    BlockBaseView* block = handle.Get();
    if (block == nullptr) continue;
    block->onDestroy().RemoveListener(*this, &EnemyFieldView::RemoveBlock);
    // Hidden first, so the block is out of sight whenever the destruction itself takes effect.
    block->gameObject().SetActive(false);
    mg::Destroy(&block->gameObject());
  }
  for (auto& column : gridPlates_) {
    for (auto& cell : column) {
      if (EnemyCellView* view = cell.Get()) {
        view->gameObject().SetActive(false);
        mg::Destroy(&view->gameObject());
      }
    }
  }
  for (auto& strip : dangerZone_) {
    if (DangerZoneCellView* view = strip.Get()) {
      view->gameObject().SetActive(false);
      mg::Destroy(&view->gameObject());
    }
  }
  gridPlates_.clear();
  dangerZone_.clear();
  cells_.clear();
  danger_.clear();
  built_ = false;
}

// The wipe has to come first: BuildField overwrites the handles without destroying the objects
// behind them.
void EnemyFieldView::BuildLevel(const FieldModel& fieldModel) {
  DestroyField();
  BuildField(fieldModel);
}

// Checks the model's bounds and also the real size of cells_, since the positions come as a list
// of their own. False for every cell until the field is built.
bool EnemyFieldView::OnGrid(glm::ivec2 cell) const {
  return built_ && cell.x >= 0 && cell.x < fieldModel_.Width() && cell.y >= 0 && cell.y < fieldModel_.EnemyRows() &&
         std::size_t(cell.x) < cells_.size() && std::size_t(cell.y) < cells_[std::size_t(cell.x)].size();
}

// Zero off the grid, which a real cell could also have; callers that must tell the two apart ask
// OnGrid first, as LoadEnemies does.
glm::vec3 EnemyFieldView::CellLocalPosition(glm::ivec2 cell) const {
  return OnGrid(cell) ? cells_[std::size_t(cell.x)][std::size_t(cell.y)] : glm::vec3(0);
}

// Null off the grid, and also for a cell whose plate could not be made.
EnemyCellView* EnemyFieldView::Cell(glm::ivec2 cell) const {
  if (!OnGrid(cell) || std::size_t(cell.x) >= gridPlates_.size()) return nullptr;
  const auto& column = gridPlates_[std::size_t(cell.x)];
  return std::size_t(cell.y) < column.size() ? column[std::size_t(cell.y)].Get() : nullptr;
}

DangerZoneCellView* EnemyFieldView::DangerCell(int column) const {
  return column >= 0 && std::size_t(column) < dangerZone_.size() ? dangerZone_[std::size_t(column)].Get() : nullptr;
}

// The parent is set first because the position is local to it. A cell at (2, 0, 3) puts the block
// at (2, 0.5, 3), unrotated. The block's own CellPosition is not written here, so it must already
// agree with the cell.
void EnemyFieldView::Place(BlockBaseView& block, glm::ivec2 cell) {
  Transform& t = block.transform();
  t.SetParent(Parent(), false);
  t.SetLocalPosition(CellLocalPosition(cell) + glm::vec3(0, 0.5f, 0));
  t.SetLocalRotation(glm::quat(1, 0, 0, 0));
  block.SetStartCellPosition();
}

// Makes all saved blocks first and places them in a second pass. The field must already be built,
// otherwise OnGrid refuses every cell and all the blocks are destroyed.
void EnemyFieldView::LoadEnemies(const SerializedGameField& gameField) {
  mg::EnemyFactory* factory = EnemyFactory.Value();
  if (factory == nullptr) {
    LogError("EnemyFieldView: no block factory to load the saved field with");
    return;
  }
  std::vector<Handle<BlockBaseView>> made;
  std::vector<bool> megaBoss;
  // The factory returns handles of different types, brought here to the base type. Null results
  // are stored too, so made and megaBoss stay in step by index.
  const auto add = [&](auto handle, bool mega) {
    made.emplace_back(handle.Get());
    megaBoss.push_back(mega);
  };
  for (const auto& att : gameField.Atts) add(factory->LoadBlock(att.Hp, att.StartHp, {att.X, att.Y}), false);
  for (const auto& boss : gameField.Bosses) add(factory->LoadBoss(boss.Hp, boss.StartHp, {boss.X, boss.Y}), false);
  for (const auto& mega : gameField.MegaBosses) {
    add(factory->LoadMegaBoss(mega.Hp, mega.StartHp, {mega.X, mega.Y}), true);
  }
  for (const auto& key : gameField.Keys) add(factory->LoadKeyBlock({key.X, key.Y}), false);
  for (const auto& star : gameField.Stars) add(factory->LoadCurrencyBlock(1, {star.X, star.Y}), false);

  // One block low enough marks its column, and others higher up do not clear it. With
  // dangerZoneIndex 2, blocks in rows 1 and 5 of a column leave it in danger.
  std::vector<bool> danger(std::size_t(std::max(0, fieldModel_.Width())), false);
  for (std::size_t k = 0; k < made.size(); ++k) {
    BlockBaseView* block = made[k].Get();
    if (block == nullptr) continue;
    const glm::ivec2 cell = block->CellPosition;
    if (!OnGrid(cell)) {
      // Dropped before any fight can hold it.
      mg::Destroy(&block->gameObject());
      continue;
    }
    Place(*block, cell);
    blocks_.push_back(made[k]);
    // Added only once the block is kept, so one dropped for being off the grid is never reported
    // as destroyed.
    block->onDestroy().AddListener(*this, &EnemyFieldView::RemoveBlock);
    if (cell.y < Animation().dangerZoneIndex) danger[std::size_t(cell.x)] = true;
    if (megaBoss[k]) {
      // A loaded fight: the provider keeps the way restored from the save.
      if (IBossFightProvider* fight = BossFightProvider.Value()) fight->Activate(made[k], true, 0);
    }
  }
  SetDangerZone(danger);
}

// Blocks start 5 above their cell and fall to the resting height of 0.5; without tweens they are
// put there at once.
void EnemyFieldView::SpawnEnemies(const BlockList& enemies) {
  const EnemyFieldAnimationParameters& a = Animation();
  TweenEngine* tweens = Tweens();
  // Counts the blocks that exist, not list positions, so an empty handle leaves no gap in the
  // rhythm. With a delay of 0.1 the third block starts to fall after 0.2 seconds.
  int dropped = 0;
  for (std::size_t i = 0; i < enemies.size() && int(i) < fieldModel_.Width(); ++i) {
    BlockBaseView* block = enemies[i].Get();
    if (block == nullptr) continue;
    Transform& t = block->transform();
    t.SetParent(Parent(), false);
    t.SetLocalPosition(CellLocalPosition(block->CellPosition) + glm::vec3(0, 5, 0));
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (tweens != nullptr) {
      // The callback holds a handle instead of a pointer, so a block destroyed in mid-fall is
      // skipped.
      Handle<BlockBaseView> landing = enemies[i];
      tweens->LocalMoveY(t, 0.5f, a.enemySpawnDuration)
          .SetEase(Ease::InQuad)
          .SetDelay(a.horizontalMovementDelay * float(dropped))
          .OnComplete([landing] {
            if (BlockBaseView* b = landing.Get()) b->InitFallParticles();
          });
    } else {
      t.SetLocalPosition(CellLocalPosition(block->CellPosition) + glm::vec3(0, 0.5f, 0));
    }
    block->SetStartCellPosition();
    ++dropped;
  }
  AddBlocks(enemies);
}

// Throws reward blocks from a world position to their cells, growing from nothing and turning
// upright. The three tweens share a length of 1.2 seconds so that they end together.
void EnemyFieldView::SpawnGemsReward(const BlockList& enemies, glm::vec3 startPosition) {
  TweenEngine* tweens = Tweens();
  // Holds only blocks with a cell to land on, so those destroyed below never reach AddBlocks.
  BlockList landed;
  for (const auto& handle : enemies) {
    BlockBaseView* block = handle.Get();
    if (block == nullptr) continue;
    if (!OnGrid(block->CellPosition)) {
      // No cell to land on: it would sit on the field's corner for ever.
      mg::Destroy(&block->gameObject());
      continue;
    }
    const glm::vec3 target = CellLocalPosition(block->CellPosition) + glm::vec3(0, 0.5f, 0);
    Transform& t = block->transform();
    t.SetParent(Parent(), false);
    // World position, set after the parent; the side is then worked out from the resulting local
    // x, in the same space as target.
    t.SetPosition(startPosition);
    block->SetCanMove(false);
    // The block starts tipped towards one side according to its direction of flight: from local x
    // 1 to 3 gives 90, from 3 to 1 gives -90, and straight ahead counts as 90.
    const float side = target.x >= t.LocalPosition().x ? 90.0f : -90.0f;
    t.SetLocalEulerAngles({0, 0, side});
    t.SetLocalScale(glm::vec3(0));
    if (tweens != nullptr) {
      Handle<BlockBaseView> landing = handle;
      tweens->LocalJump(t, target, 3, 1, 1.2f).OnComplete([landing] {
        if (BlockBaseView* b = landing.Get()) b->InitFallParticles();
      });
      tweens->Scale(t, 1.0f, 1.2f);
      tweens->LocalRotate(t, glm::vec3(0), 1.2f);
    } else {
      t.SetLocalPosition(target);
      t.SetLocalScale(glm::vec3(1));
      t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    block->SetStartCellPosition();
    landed.push_back(handle);
  }
  AddBlocks(landed);
}

// Only registers; placing is the caller's work. Duplicates are not checked, so a block must not be
// in blocks_ already, or it would be listed and reported twice.
void EnemyFieldView::AddBlocks(const BlockList& enemies) {
  for (const auto& handle : enemies) {
    BlockBaseView* block = handle.Get();
    if (block == nullptr) continue;
    blocks_.push_back(handle);
    block->onDestroy().AddListener(*this, &EnemyFieldView::RemoveBlock);
  }
}

// Erases before it dispatches, so listeners already see the field without the block. A block not
// in the list is ignored.
void EnemyFieldView::RemoveBlock(Handle<BlockBaseView> block) {
  auto found = std::find(blocks_.begin(), blocks_.end(), block);
  if (found == blocks_.end()) return;
  blocks_.erase(found);
  if (blockDestroyed) blockDestroyed->Dispatch(block);
}

// Covers the shorter of the two lists: three values on a field five wide leave columns 3 and 4 as
// they were.
void EnemyFieldView::SetDangerZone(const std::vector<bool>& values) {
  for (std::size_t i = 0; i < values.size() && i < danger_.size(); ++i) {
    danger_[i] = values[i];
    if (DangerZoneCellView* strip = DangerCell(int(i))) strip->SetDanger(values[i]);
  }
}

// Judges the column by this one block and overwrites its flag, unlike LoadEnemies, which combines
// all the blocks in a column.
void EnemyFieldView::SetDanger(const BlockBaseView& block) {
  const int column = block.CellPosition.x;
  if (column < 0 || column >= int(danger_.size())) return;
  const bool value = block.CellPosition.y < Animation().dangerZoneIndex;
  danger_[std::size_t(column)] = value;
  if (DangerZoneCellView* strip = DangerCell(column)) strip->SetDanger(value);
}

// Lights the column whose index equals the target's LineIndex and darkens the others. An empty
// handle matches no column, which is how OnEndDrag switches everything off.
void EnemyFieldView::OnDefenderDragging(Handle<DefenderPlaceholder> placeholder) {
  const DefenderPlaceholder* target = placeholder.Get();
  for (std::size_t i = 0; i < gridPlates_.size(); ++i) {
    const bool lit = target != nullptr && target->LineIndex == int(i);
    for (auto& cell : gridPlates_[i]) {
      if (EnemyCellView* view = cell.Get()) view->SetHighlight(lit);
    }
  }
}

void EnemyFieldView::OnEndDrag() { OnDefenderDragging(Handle<DefenderPlaceholder>()); }

void EnemyFieldView::OnLastChance(bool) {}

// Markers appear one after another along the way: with a delay of 0.2 the marker of order 3 starts
// to fade in after 0.6 seconds. It only switches markers on, so an earlier way stays until
// DestroyBossWay.
void EnemyFieldView::BuildBossWay(const std::vector<glm::ivec2>& waypoints,
                                  const std::vector<BossMoveDirection>& moves) {
  const EnemyFieldAnimationParameters& a = Animation();
  for (const BossWayPlan::Marker& marker :
       BossWayPlan::Plan(waypoints, moves, fieldModel_.Width(), fieldModel_.EnemyRows())) {
    if (EnemyCellView* cell = Cell(marker.cell)) {
      cell->SetBossWaypoint(true, marker.lastMove, marker.currentMove, a.bossWaypointAnimationDuration,
                            a.bossWaypointAnimationDelay * float(marker.order));
    }
  }
}

void EnemyFieldView::DestroyBossWay() {
  for (auto& column : gridPlates_) {
    for (auto& cell : column) {
      if (EnemyCellView* view = cell.Get()) {
        // With false the cell stops its fade and drops to alpha 0 at once, so the 1.5 delays
        // nothing and the two directions only set the look of a hidden marker.
        view->SetBossWaypoint(false, BossMoveDirection::Down, BossMoveDirection::Down, 1.5f, 0);
      }
    }
  }
}

// Loads each material once and then draws one per plate. Only existing plates are styled, so a
// rebuilt field needs this again.
void EnemyFieldView::SetStyle(const LevelStyle& style) {
  std::vector<std::shared_ptr<Material>> materials;
  for (const std::string& path : style.CellMaterials) {
    try {
      // Caught per path, so one unreadable material does not cost the others.
      materials.push_back(MaterialLibrary::Of(Manager()).Load(path));
    } catch (const std::exception& error) {
      LogErrorF("EnemyFieldView: the cell material {} of style {} cannot be read: {}", path, style.ID, error.what());
    }
  }
  IRandomSource* random = Random();
  for (auto& column : gridPlates_) {
    for (auto& cell : column) {
      EnemyCellView* view = cell.Get();
      if (view == nullptr) continue;
      // Stays null when no material could be loaded; the plate then keeps its current one but
      // still takes the way colour.
      std::shared_ptr<Material> material;
      if (!materials.empty()) {
        const int pick = random != nullptr ? random->Range(0, int(materials.size())) : 0;
        material = materials[std::size_t(pick)];
      }
      view->SetStyle(material, style.bossWayPointColor);
    }
  }
}

void EnemyFieldView::SetIdleAnimation(bool value) {
  TweenEngine* tweens = Tweens();
  if (tweens == nullptr) return;
  if (!value) {
    for (const auto& handle : blocks_) {
      // Tweens are found by the block's transform, so a fall or jump still running on it is
      // stopped along with the sway.
      if (BlockBaseView* block = handle.Get()) tweens->KillTweensOf(block->transform(), true);
    }
    return;
  }
  IRandomSource* random = Random();
  if (random == nullptr) return;
  for (const auto& handle : blocks_) {
    BlockBaseView* block = handle.Get();
    if (block == nullptr || !block->IsBlock()) continue;
    // The percent is a fraction: 0.3 lets about three blocks in ten sway.
    if (random->Value() > enemiesToAnimatePercent) continue;
    Transform& t = block->transform();
    const float delay = random->Range(minIdleDelay, maxIdleDelay);
    const float height = random->Range(0.5f * idleAnimationUpPosition, idleAnimationUpPosition);
    // One sway per call, without a loop. The rise is relative, the way down goes to the absolute
    // resting height of 0.5, so repeated sways do not drift. With an idleDuration of 2 the block
    // rises for 1.4 seconds and falls for 0.6.
    tweens->CreateSequence()
        .AppendInterval(delay)
        .Append(tweens->LocalMoveY(t, height, 0.7f * idleDuration).SetRelative().SetEase(Ease::OutQuart))
        .Append(tweens->LocalMoveY(t, 0.5f, 0.3f * idleDuration).SetEase(Ease::InQuart));
  }
}

void EnemyFieldView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
