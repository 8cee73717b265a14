#pragma once

namespace mg {

struct DefenderMergeModel;
struct DefenderSwapModel;

/// Receives each completed move of the player (served by the mode selector for the
/// running mode), which sends the move's analytics event. When a merge or placing is
/// reported, the target slot already holds the resulting defender.
class ILevelAnalytic {
 public:
  virtual ~ILevelAnalytic() = default;
  virtual void OnDefenderMerged(const DefenderMergeModel& model) = 0;
  virtual void OnDefenderMoved(const DefenderSwapModel& model) = 0;
  virtual void OnDefenderSwapped(const DefenderSwapModel& model) = 0;
  virtual void OnDefenderPlaced(const DefenderSwapModel& model) = 0;
  virtual void OnDefenderPlacedAndMerged(const DefenderMergeModel& model) = 0;
};

}  // namespace mg
