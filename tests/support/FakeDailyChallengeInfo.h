#pragma once
// The Daily challenge as its readers see it, set by hand: its score, goal and events.
#include <cstdint>

#include "core/contracts/IDailyChallengeModeInfo.h"

namespace mg::test {

struct FakeDailyChallengeInfo : IDailyChallengeModeInfo {
  int Score() const override { return wave; }
  int Wave() const override { return wave; }
  int BestScore() const override { return best; }
  int GoalProgress() const override { return progress; }
  int GoalTarget() const override { return target; }
  DailyChallengeGoalType GoalType() const override { return goalType; }
  const DailyChallengeModeData* Challenge() const override { return challenge; }
  bool GoalCompleted() const override { return progress >= target; }
  Signal<>& OnRestart() override { return restart; }
  Signal<>& OnStart() override { return start; }
  Signal<std::int64_t>& OnProgressChanged() override { return progressChanged; }

  /// Moves the goal on as a run does: stores the progress, then tells the listeners.
  void SetProgress(int value) {
    progress = value;
    progressChanged.Dispatch(value);
  }

  int wave = 1;
  int best = 0;
  int progress = 0;
  int target = 10;
  DailyChallengeGoalType goalType = DailyChallengeGoalType::Blocks;
  const DailyChallengeModeData* challenge = nullptr;
  Signal<> restart;
  Signal<> start;
  Signal<std::int64_t> progressChanged;
};

}  // namespace mg::test
