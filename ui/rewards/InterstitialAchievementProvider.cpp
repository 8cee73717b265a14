#include "ui/rewards/InterstitialAchievementProvider.h"

#include <algorithm>
#include <exception>
#include <string>

#include "board/blocks/BlockBaseView.h"
#include "board/blocks/BlockView.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "core/contracts/IDailyChallengeModeInfo.h"
#include "core/contracts/IGameModifiers.h"
#include "platform/di/Injector.h"
#include "platform/log/Log.h"
#include "services/localization/L10n.h"
#include "ui/rewards/InterstitialAchievementRewardWindow.h"

namespace mg {

namespace {
/// A count reaches its step: every `step`-th one; a step of 0 or less never does.
bool OnStep(int count, int step) { return step > 0 && count % step == 0; }
}  // namespace

void InterstitialAchievementProvider::Prepare() {
  BlockDestroyed->AddListener(*this, &InterstitialAchievementProvider::OnBlockDestroyed);
  DefenderMergeWith->AddListener(*this, &InterstitialAchievementProvider::OnMerge);
  EnemyMoveEnd->AddListener(*this, &InterstitialAchievementProvider::OnEnemyMoveEnd);
  LevelFailed->AddListener(*this, &InterstitialAchievementProvider::ResetCounters);
  RewardedAdWatched->AddListener(*this, &InterstitialAchievementProvider::OnAdWatched);
  InterstitialAdWatched->AddListener(*this, &InterstitialAchievementProvider::OnAdWatched);
  BossFightProvider->OnDefeated().AddListener(*this, &InterstitialAchievementProvider::OnBossDefeated);
  EndlessModeInfo->OnRestart().AddListener(*this, &InterstitialAchievementProvider::ResetCounters);
  // The Daily challenge comes with its own module; until it is bound there is nothing to hear.
  if (auto daily = Binder->TryGet<IDailyChallengeModeInfo>()) {
    daily->OnRestart().AddListener(*this, &InterstitialAchievementProvider::ResetCounters);
    daily->OnStart().AddListener(*this, &InterstitialAchievementProvider::ResetCounters);
  }
  const double now = Now();
  lastTimeWindowAppeared_ = lastTimeGemsTriggered_ = lastTimeBlocksTriggered_ = lastTimeBossTriggered_ =
      lastTimeMergeTriggered_ = now;
}

void InterstitialAchievementProvider::ResetCounters() {
  gemsCollected_ = 0;
  blocksDestroyed_ = 0;
  lastLevelMergeTriggered_ = 0;
}

void InterstitialAchievementProvider::OnAdWatched(const AdWatchResult&, const std::string&) { adCooldown_ = Now(); }

void InterstitialAchievementProvider::OnBossDefeated() {
  const double cooldown = Config->General.GameplayRewardCooldown;
  lastTimeWindowAppeared_ = std::max(lastTimeWindowAppeared_, Now() - cooldown + kAfterBossFightSeconds);
}

bool InterstitialAchievementProvider::CreateRewardWindowWithOptions(const InterstitialAchievementOptions& options) {
  const auto& general = Config->General;
  const double now = Now();
  if (BossFightProvider->Active()) return false;
  // The freeze tutorial's check joins here once the ability tutorial exists.
  if (GameModeInfo->Score() < general.MinimumTurnToShow) return false;
  if (now < lastTimeWindowAppeared_ + general.GameplayRewardCooldown) return false;
  if (now < adCooldown_ + general.AdsCooldown) return false;
  waiting_ = options;
  lastTimeWindowAppeared_ = now;
  return true;
}

void InterstitialAchievementProvider::OnBlockDestroyed(const Handle<BlockBaseView>& handle) {
  const BlockBaseView* block = handle.Get();
  if (block == nullptr) return;
  const double now = Now();
  if (block->Currency() >= 1 && !block->IsWasted()) {
    ++gemsCollected_;
    const auto& gems = Config->Gems;
    if (gems.Enabled && OnStep(gemsCollected_, gems.GemCollectionStep) &&
        now > lastTimeGemsTriggered_ + gems.CooldownSeconds) {
      InterstitialAchievementOptions options(InterstitialAchievementType::Gems, L10n::Localize(GEMS_KEY),
                                             std::to_string(gemsCollected_), gemsCollected_);
      if (CreateRewardWindowWithOptions(options)) lastTimeGemsTriggered_ = now;
    }
    return;
  }
  if (!block->IsBlock()) return;
  ++blocksDestroyed_;
  const auto& enemies = Config->Enemies;
  if (enemies.Enabled && OnStep(blocksDestroyed_, enemies.EnemiesKilledStep) &&
      now > lastTimeBlocksTriggered_ + enemies.CooldownSeconds) {
    InterstitialAchievementOptions options(InterstitialAchievementType::Enemy, L10n::Localize(ENEMY_KEY),
                                           std::to_string(blocksDestroyed_), block->StartHP());
    if (CreateRewardWindowWithOptions(options)) lastTimeBlocksTriggered_ = now;
  }
  const auto& bosses = Config->Bosses;
  const auto* view = dynamic_cast<const BlockView*>(block);
  if (bosses.Enabled && view != nullptr && view->Type == BlockType::Boss && block->StartHP() >= bosses.MinimumBossHP &&
      now > lastTimeBossTriggered_ + bosses.CooldownSeconds) {
    InterstitialAchievementOptions options(InterstitialAchievementType::Boss, L10n::Localize(BOSS_KEY), std::nullopt,
                                           block->StartHP());
    if (CreateRewardWindowWithOptions(options)) lastTimeBossTriggered_ = now;
  }
}

void InterstitialAchievementProvider::OnMerge(const DefenderMergeModel& merge) {
  const auto& config = Config->Merge;
  if (!config.Enabled) return;
  const DefenderPlaceholder* target = merge.toPlaceholder.Get();
  const DefenderView* defender = target != nullptr ? target->Defender() : nullptr;
  const DefenderModel* model = defender != nullptr ? defender->Model() : nullptr;
  if (model == nullptr) return;
  const int level = model->Level;
  const int newLevel = level + 1 + (GameModifiersProvider->Modifiers().HasDefenderMergeBoost() ? 1 : 0);
  const double now = Now();
  if (newLevel < config.MinimumTowerLevelToMerge || level <= lastLevelMergeTriggered_ ||
      now <= lastTimeMergeTriggered_ + config.CooldownSeconds)
    return;
  InterstitialAchievementOptions options(InterstitialAchievementType::Merge, L10n::Localize(MERGE_KEY), std::nullopt,
                                         newLevel);
  if (CreateRewardWindowWithOptions(options)) {
    lastTimeMergeTriggered_ = now;
    lastLevelMergeTriggered_ = level;
  }
}

bool InterstitialAchievementProvider::DailyGoalCompleted() const {
  if (GameModeInfo->Mode() != GameMode::DailyChallenge) return false;
  auto daily = Binder->TryGet<IDailyChallengeModeInfo>();
  return daily && daily->GoalCompleted();
}

void InterstitialAchievementProvider::OnEnemyMoveEnd(const EnemyMoveEndModel& move) {
  std::optional<InterstitialAchievementOptions> waiting = std::move(waiting_);
  waiting_.reset();
  if (!waiting || move.hasEnemiesCome || DailyGoalCompleted()) return;
  try {
    UiBuilder->CreateWindowWithOptions<InterstitialAchievementRewardWindow>(
        std::make_shared<InterstitialAchievementOptions>(std::move(*waiting)), UiRootType::Local);
  } catch (const std::exception& error) {
    LogErrorF("The achievement reward window cannot be opened: {}", error.what());
  }
}

}  // namespace mg
