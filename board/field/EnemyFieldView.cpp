#include "board/field/EnemyFieldView.h"

#include <algorithm>

#include "board/blocks/BlockBaseView.h"
#include "board/field/FieldSettings.h"
#include "board/signals/GameSignals.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

void EnemyFieldView::Start() {
  if (clearLevelSignal) clearLevelSignal->AddListener(*this, &EnemyFieldView::DestroyField);
}

void EnemyFieldView::OnDestroy() {
  if (clearLevelSignal) clearLevelSignal->RemoveListener(*this, &EnemyFieldView::DestroyField);
}

const EnemyFieldAnimationParameters& EnemyFieldView::Animation() const {
  static const EnemyFieldAnimationParameters defaults;
  return fieldSettings ? fieldSettings->Data.animationParameters : defaults;
}

Transform* EnemyFieldView::Parent() const {
  GameObject* object = parent.Get();
  return object != nullptr ? &object->transform() : &transform();
}

void EnemyFieldView::BuildField(const FieldModel& fieldModel) {
  fieldModel_ = fieldModel;
  cells_ = fieldModel.GetEnemyCellPositions();
  danger_.assign(std::size_t(std::max(0, fieldModel.Width())), false);
  built_ = true;
  if (GameObject* back = wall.Get()) {
    back->transform().SetLocalPosition(fieldModel.GetFieldCorners().top + glm::vec3(0, 0, wallOffset));
  }
}

void EnemyFieldView::DestroyField() {
  // Cleared blocks leave silently: nobody is owed their destruction.
  BlockList leaving = std::move(blocks_);
  blocks_.clear();
  for (const auto& handle : leaving) {
    BlockBaseView* block = handle.Get();
    if (block == nullptr) continue;
    block->onDestroy().RemoveListener(*this, &EnemyFieldView::RemoveBlock);
    block->gameObject().SetActive(false);
    mg::Destroy(&block->gameObject());
  }
  cells_.clear();
  danger_.clear();
  built_ = false;
}

void EnemyFieldView::BuildLevel(const FieldModel& fieldModel) {
  DestroyField();
  BuildField(fieldModel);
}

bool EnemyFieldView::OnGrid(glm::ivec2 cell) const {
  return built_ && cell.x >= 0 && cell.x < fieldModel_.Width() && cell.y >= 0 && cell.y < fieldModel_.EnemyRows() &&
         std::size_t(cell.x) < cells_.size() && std::size_t(cell.y) < cells_[std::size_t(cell.x)].size();
}

glm::vec3 EnemyFieldView::CellLocalPosition(glm::ivec2 cell) const {
  return OnGrid(cell) ? cells_[std::size_t(cell.x)][std::size_t(cell.y)] : glm::vec3(0);
}

void EnemyFieldView::SpawnEnemies(const BlockList& enemies) {
  const EnemyFieldAnimationParameters& a = Animation();
  int dropped = 0;
  for (std::size_t i = 0; i < enemies.size() && int(i) < fieldModel_.Width(); ++i) {
    BlockBaseView* block = enemies[i].Get();
    if (block == nullptr) continue;
    Transform& t = block->transform();
    t.SetParent(Parent(), false);
    t.SetLocalPosition(CellLocalPosition(block->CellPosition) + glm::vec3(0, 5, 0));
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (tweens) {
      Handle<BlockBaseView> landing = enemies[i];
      tweens->LocalMoveY(t, 0.5f, a.enemySpawnDuration)
          .SetEase(Ease::InQuad)
          .SetDelay(a.horizontalMovementDelay * float(dropped))
          .OnComplete([landing] {
            if (BlockBaseView* b = landing.Get()) b->InitFallParticles();
          });
    }
    block->SetStartCellPosition();
    ++dropped;
  }
  AddBlocks(enemies);
}

void EnemyFieldView::SpawnGemsReward(const BlockList& enemies, glm::vec3 startPosition) {
  for (const auto& handle : enemies) {
    BlockBaseView* block = handle.Get();
    if (block == nullptr) continue;
    const glm::vec3 target = CellLocalPosition(block->CellPosition) + glm::vec3(0, 0.5f, 0);
    Transform& t = block->transform();
    t.SetParent(Parent(), false);
    t.SetPosition(startPosition);
    block->SetCanMove(false);
    const float side = target.x >= t.LocalPosition().x ? 90.0f : -90.0f;
    t.SetLocalEulerAngles({0, 0, side});
    t.SetLocalScale(glm::vec3(0));
    if (tweens) {
      Handle<BlockBaseView> landing = handle;
      tweens->LocalJump(t, target, 3, 1, 1.2f).OnComplete([landing] {
        if (BlockBaseView* b = landing.Get()) b->InitFallParticles();
      });
      tweens->Scale(t, 1.0f, 1.2f);
      tweens->LocalRotate(t, glm::vec3(0), 1.2f);
    }
    block->SetStartCellPosition();
  }
  AddBlocks(enemies);
}

void EnemyFieldView::AddBlocks(const BlockList& enemies) {
  for (const auto& handle : enemies) {
    BlockBaseView* block = handle.Get();
    if (block == nullptr) continue;
    blocks_.push_back(handle);
    block->onDestroy().AddListener(*this, &EnemyFieldView::RemoveBlock);
  }
}

void EnemyFieldView::RemoveBlock(Handle<BlockBaseView> block) {
  auto found = std::find(blocks_.begin(), blocks_.end(), block);
  if (found == blocks_.end()) return;
  blocks_.erase(found);
  if (blockDestroyed) blockDestroyed->Dispatch(block);
}

void EnemyFieldView::SetDangerZone(const std::vector<bool>& values) {
  for (std::size_t i = 0; i < values.size() && i < danger_.size(); ++i) danger_[i] = values[i];
}

void EnemyFieldView::SetDanger(const BlockBaseView& block) {
  const int column = block.CellPosition.x;
  if (column < 0 || column >= int(danger_.size())) return;
  danger_[std::size_t(column)] = block.CellPosition.y < Animation().dangerZoneIndex;
}

}  // namespace mg
