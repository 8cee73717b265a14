#pragma once
// The head start: a player whose best score passed the first milestone may begin a new
// Endless run at a later wave, with defenders already on the grid and a higher spawn count.
// The milestone is the last one below the best score. A table the offer cannot be built from
// (no milestones, a milestone without defender levels or with more than the grid holds) is
// never offered.
#include <memory>
#include <vector>

#include "board/defenders/DefenderModel.h"
#include "board/waves/AttackersSpawnerConfig.h"
#include "modes/headstart/HeadstartConfig.h"
#include "modes/headstart/IHeadStart.h"
#include "modes/headstart/IHeadStartAvailabilityProvider.h"
#include "platform/di/Inject.h"
#include "platform/random/IRandomSource.h"

namespace mg {

class HeadStart : public IHeadStart, public IHeadStartAvailabilityProvider {
  Inject<HeadstartConfig> Config;
  /// Kept, not used.
  Inject<AttackersSpawnerConfig> SpawnerConfig;
  Inject<IRandomSource> Random;
  MG_INJECT(Config, SpawnerConfig, Random)

 public:
  /// The grid slots a head start places its defenders on: 0 to kGridSlots − 1.
  static constexpr int kGridSlots = 14;

  bool ShouldGiveHeadstart(const IEndlessModeInfo& endlessModeInfo) override;
  /// The offer for a best score: the table holds and its first milestone is below the score.
  bool ShouldGiveHeadstart(int bestScore) const;

  int GetFieldDefenderLevel(int bestScore) override;
  int GetWaveNumberAfterHeadstart(int bestScore) override;
  int GetSpawnCount(int bestScore) override;
  std::vector<DefenderModel> GetAdditionalDefenders(int bestScore) override;

  /// The milestone for a best score: the last one below it, or the first; null without milestones.
  const HeadStartMilestones* MilestoneFor(int bestScore) const;
  /// Whether a milestone can be applied: 1 to kGridSlots defender levels.
  static bool CanApply(const HeadStartMilestones& milestone);
  /// `count` distinct slots out of 0 … kGridSlots − 1: each slot gets a key of −1, 0 or 1 and the
  /// slots are taken in key order, ascending among equal keys.
  static std::vector<int> ChooseSlots(int count, IRandomSource& random);
};

}  // namespace mg
