#pragma once
// The fight against a mega boss: while it runs, the boss walks a random way across the enemy
// field one step per boss turn and no waves come in. Destroying the boss pays gem blocks
// around it and opens the boss window; a rewind before its second turn, or a new run, ends it
// with nothing paid. The way, the start cell and the turn count live in the run's save.
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "board/blocks/EnemyFactory.h"
#include "board/field/IEnemyField.h"
#include "board/path/AttackerPathGenerator.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/IBossFightEvents.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IBossMoveProvider.h"
#include "modes/boss/InGameRewardsConfig.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/random/IRandomSource.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

class BossFightProvider : public IBossFightProvider,
                          public IBossMoveProvider,
                          public IBossFightEvents,
                          public LifetimeOwner {
  Inject<IEnemyField> EnemyField;
  Inject<mg::EnemyFactory> EnemyFactory;
  Inject<OpenBossDefeatedWindow> OpenBossDefeatedWindowSignal;
  Inject<InGameRewardsConfig> RewardsConfig;
  Inject<TweenEngine> Tweens;
  Inject<IRandomSource> Random;
  MG_INJECT(EnemyField, EnemyFactory, OpenBossDefeatedWindowSignal, RewardsConfig, Tweens, Random)

 public:
  /// Seconds of real time between the boss's destruction and OnDefeated.
  static constexpr float kDefeatedDelay = 1.0f;
  /// The gem rows are centred on the boss's row, but no higher than this one.
  static constexpr int kHighestRewardRow = 4;

  BossFightProvider() = default;
  ~BossFightProvider() override;

  /// Makes the way generator on the injected random source.
  void PostConstruct();

  // IBossFightProvider
  int BossFightWave() const override { return bossFightWave_; }
  void SetBossFightWave(int value) override { bossFightWave_ = value; }
  int RewindActions() const override { return rewindActions_; }
  void SetRewindActions(int value) override { rewindActions_ = value; }
  bool Active() const override { return active_; }
  Handle<BlockBaseView> BossView() const override { return bossView_; }
  void Activate(Handle<BlockBaseView> bossView, bool loaded, int waypointsCount) override;
  void ForceDeactivate() override;
  void Load(const BossFightSave* save) override;
  BossFightSave GetSave(bool empty) const override;
  Signal<>& OnDefeated() override { return onDefeated_; }

  // IBossMoveProvider
  glm::ivec2 GetCurrentMove() override;
  glm::ivec2 GetRewindMove(int rewindIndex) override;
  const std::vector<glm::ivec2>& Waypoints() const override { return waypoints_; }

  // IBossFightEvents
  Signal<>& OnActivated() override { return onActivated_; }
  Signal<>& OnDeactivated() override { return onDeactivated_; }

  /// The way, one direction per boss turn.
  const std::vector<BossMoveDirection>& Way() const { return bossWay_; }
  glm::ivec2 BossSpawnPosition() const { return bossSpawnPosition_; }

  /// The cells a way passes from `start`: a step that would leave row 0 ends the list before
  /// it; a way that ends above row 0 goes on straight down to row 0.
  static std::vector<glm::ivec2> WayCells(glm::ivec2 start, const std::vector<BossMoveDirection>& way);

 private:
  void OnBossDestroyed(const Handle<BlockBaseView>& block);
  void PayGemsReward(const BlockBaseView& boss);
  std::vector<BossMoveDirection> NewWay(glm::ivec2 start, int waypointsCount);

  int bossFightWave_ = 0;
  int rewindActions_ = 0;
  bool active_ = false;
  Handle<BlockBaseView> bossView_;
  std::vector<BossMoveDirection> bossWay_;
  std::vector<glm::ivec2> waypoints_;
  glm::ivec2 bossSpawnPosition_{0, 0};
  std::unique_ptr<IRandomGenerator> pathRandom_;
  std::unique_ptr<AttackerPathGenerator> pathGenerator_;
  Tween defeatedCall_;
  Signal<> onActivated_;
  Signal<> onDeactivated_;
  Signal<> onDefeated_;
};

}  // namespace mg
