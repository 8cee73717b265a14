#include "modes/boss/BossFightProvider.h"

#include <algorithm>
#include <utility>

#include "board/blocks/BlockBaseView.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/field/FieldModel.h"
#include "modes/boss/BossDefeatedWindowOptions.h"
#include "platform/log/Log.h"

namespace mg {

namespace {

glm::ivec2 Step(BossMoveDirection direction) {
  const auto [x, y] = DirectionStep(direction);
  return {x, y};
}

}  // namespace

BossFightProvider::~BossFightProvider() { defeatedCall_.Kill(); }

void BossFightProvider::PostConstruct() {
  pathRandom_ = Random->NewGenerator();
  pathGenerator_ = std::make_unique<AttackerPathGenerator>(*pathRandom_);
}

void BossFightProvider::Activate(Handle<BlockBaseView> bossView, bool loaded, int waypointsCount) {
  BlockBaseView* boss = bossView.Get();
  if (boss == nullptr) {
    LogWarning("Boss is null, boss fight couldnt start");
    return;
  }
  active_ = true;
  bossView_ = bossView;
  boss->onDestroy().AddListener(*this, &BossFightProvider::OnBossDestroyed);
  if (!loaded) {
    bossSpawnPosition_ = boss->CellPosition;
    bossFightWave_ = 0;
    bossWay_ = NewWay(bossSpawnPosition_, waypointsCount);
    waypoints_ = WayCells(bossSpawnPosition_, bossWay_);
  }
  EnemyField->BuildBossWay(waypoints_, bossWay_);
  onActivated_.Dispatch();
}

std::vector<BossMoveDirection> BossFightProvider::NewWay(glm::ivec2 start, int waypointsCount) {
  const AttackerPath path = pathGenerator_->GeneratePath({start.x, start.y}, waypointsCount);
  std::vector<BossMoveDirection> way;
  for (const AttackerPath::PathSection& section : path.Sections) {
    way.insert(way.end(), std::size_t(std::max(section.length, 0)), section.dir);
  }
  return way;
}

std::vector<glm::ivec2> BossFightProvider::WayCells(glm::ivec2 start, const std::vector<BossMoveDirection>& way) {
  std::vector<glm::ivec2> cells{start};
  glm::ivec2 cell = start;
  for (BossMoveDirection direction : way) {
    const glm::ivec2 next = cell + Step(direction);
    if (next.y < 0) return cells;
    cells.push_back(next);
    cell = next;
  }
  while (cell.y > 0) {
    cell.y -= 1;
    cells.push_back(cell);
  }
  return cells;
}

glm::ivec2 BossFightProvider::GetCurrentMove() {
  if (bossFightWave_ >= 0 && bossFightWave_ < int(bossWay_.size())) return Step(bossWay_[std::size_t(bossFightWave_)]);
  LogWarning("error in boss moving");
  return Step(BossMoveDirection::Down);
}

glm::ivec2 BossFightProvider::GetRewindMove(int rewindIndex) {
  const int index = bossFightWave_ + rewindActions_ - 1 - rewindIndex;
  if (index < 0 || index >= int(bossWay_.size())) return Step(BossMoveDirection::Up);
  LogWarningF("rewind {}", index);
  return Step(OppositeDirection(bossWay_[std::size_t(index)]));
}

void BossFightProvider::ForceDeactivate() {
  active_ = false;
  bossFightWave_ = 0;
  bossView_ = {};
  bossWay_.clear();
  EnemyField->DestroyBossWay();
  onDeactivated_.Dispatch();
}

void BossFightProvider::OnBossDestroyed(const Handle<BlockBaseView>& block) {
  // A boss of an ended fight, or an earlier boss when a reload brought back more than one,
  // pays nothing: only the block the fight is about ends it.
  if (!active_ || block != bossView_) return;
  if (const BlockBaseView* boss = block.Get()) PayGemsReward(*boss);
  bossView_ = {};
  active_ = false;
  bossFightWave_ = 0;
  bossWay_.clear();
  EnemyField->DestroyBossWay();
  defeatedCall_.Kill();
  defeatedCall_ = Tweens->DelayedCall(kDefeatedDelay, [this] { onDefeated_.Dispatch(); }, true);
  defeatedCall_.SetLink(GetLifetime().Watch());
  onDeactivated_.Dispatch();
  const BossDefeatedRewardsConfig& rewards = RewardsConfig->BossDefeatedRewards;
  OpenBossDefeatedWindowSignal->Dispatch(std::make_shared<BossDefeatedWindowOptions>(rewards.reward, rewards.adMultiplier));
}

void BossFightProvider::PayGemsReward(const BlockBaseView& boss) {
  const int row = std::min(boss.CellPosition.y, kHighestRewardRow);
  std::vector<int> rows{row, row + 1};
  if (row > 0) rows.push_back(row - 1);
  const FieldModel& model = EnemyField->GetFieldModel();
  // Cells another block still stands on get no gem: two blocks on one cell would be hit,
  // moved and saved as one.
  std::vector<glm::ivec2> taken;
  if (const IEnemyField::BlockList* enemies = EnemyField->Enemies()) {
    for (const auto& handle : *enemies) {
      const BlockBaseView* other = handle.Get();
      if (other != nullptr && other != &boss && !other->WasDestroyed()) taken.push_back(other->CellPosition);
    }
  }
  IEnemyField::BlockList gems;
  for (int y : rows) {
    if (y < 0 || y >= model.EnemyRows()) continue;
    for (int x = 0; x < model.Width(); ++x) {
      const glm::ivec2 cell(x, y);
      if (std::find(taken.begin(), taken.end(), cell) != taken.end()) continue;
      gems.push_back(EnemyFactory->LoadCurrencyBlock(1, cell));
    }
  }
  EnemyField->SpawnGemsReward(gems, boss.transform().Position());
}

BossFightSave BossFightProvider::GetSave(bool empty) const {
  BossFightSave save;
  if (empty) return save;
  save.BossFightWave = bossFightWave_;
  save.Way = bossWay_;
  save.BossSpawnX = bossSpawnPosition_.x;
  save.BossSpawnY = bossSpawnPosition_.y;
  return save;
}

void BossFightProvider::Load(const BossFightSave* save) {
  if (!save) {
    bossFightWave_ = 0;
    bossWay_.clear();
    bossSpawnPosition_ = {0, 0};
  } else {
    bossFightWave_ = save->BossFightWave;
    bossWay_ = save->Way.value_or(std::vector<BossMoveDirection>{});
    bossSpawnPosition_ = {save->BossSpawnX, save->BossSpawnY};
    // A stored cell or count off the field would walk the drawn way off it (or down a
    // billion rows): keep them to the field, as other stored indices are.
    const FieldModel& model = EnemyField->GetFieldModel();
    const glm::ivec2 onField(std::clamp(bossSpawnPosition_.x, 0, std::max(0, model.Width() - 1)),
                             std::clamp(bossSpawnPosition_.y, 0, std::max(0, model.EnemyRows() - 1)));
    if (onField != bossSpawnPosition_ || bossFightWave_ < 0) {
      LogErrorF("The saved boss fight starts off the field ({},{}) or has {} turns: kept to the field",
                bossSpawnPosition_.x, bossSpawnPosition_.y, bossFightWave_);
    }
    bossSpawnPosition_ = onField;
    bossFightWave_ = std::max(0, bossFightWave_);
  }
  waypoints_ = WayCells(bossSpawnPosition_, bossWay_);
}

}  // namespace mg
