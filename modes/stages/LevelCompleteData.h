#pragma once
// A level mode's record of a finished level: its moves and counts, for its analytics events.
#include <map>
#include <string>
#include <vector>

#include "board/defenders/DefenderModel.h"
#include "board/signals/GamePayloads.h"

namespace mg {

/// The analytics name of a defender kind: Simple is "Blue", Cumulative "Purple", the others their own.
std::string AnalyticName(DefenderModel::DefenderType type);

struct LevelCompleteData {
  std::vector<DefenderMergeModel> mergingEvents;
  std::vector<DefenderMergeModel> placeAndMergeEvents;
  std::vector<DefenderSwapModel> moveEvents;
  std::vector<DefenderSwapModel> swapEvents;
  std::vector<DefenderSwapModel> placeEvents;
  int Level = 0;
  int Wave = 0;
  int DamageDealed = 0;
  int TotalHP = 0;
  int Score = 0;
  int BlocksDestroyed = 0;
  int BlocksInLevel = 0;
  int MaxLevel = 0;
  int Attempt = 0;
  int EnemiesCome = 0;
  std::map<DefenderModel::DefenderType, int> DefenderCountInfo;
  std::map<DefenderModel::DefenderType, int> DefenderMaxLevelInfo;

  /// Blocks destroyed over blocks in the level; 0 for a level without blocks.
  float Progress() const { return BlocksInLevel == 0 ? 0.0f : float(BlocksDestroyed) / float(BlocksInLevel); }
  /// One "Name : value" line per value.
  std::string ToString() const;
};

/// A level-mode move event as the analytics would send it.
class IPlayerActionAnalyticsEvent {
 public:
  virtual ~IPlayerActionAnalyticsEvent() = default;
  virtual std::string EventName() const = 0;
  virtual std::map<std::string, std::string> GetKeyValuePairs() const = 0;
};

/// The events of a merge ("DefendersMerge"), a placing and merge ("DefendersPlacementAndMerge"),
/// a placing ("DefendersPlacement"), a move ("DefendersMove"), a swap ("DefendersSwap") and a
/// revive ("Revive"); the target slot's defender names "defenderType" and its level.
class PlayerActionAnalyticsEvent : public IPlayerActionAnalyticsEvent {
 public:
  enum class Kind { Merge, PlacementAndMerge, Placement, Move, Swap, Revive };
  /// `target`: the defender in the target slot (null for a revive).
  PlayerActionAnalyticsEvent(Kind kind, const DefenderModel* target, const LevelCompleteData& data);
  std::string EventName() const override;
  std::map<std::string, std::string> GetKeyValuePairs() const override { return values_; }

 private:
  Kind kind_;
  std::map<std::string, std::string> values_;
};

}  // namespace mg
