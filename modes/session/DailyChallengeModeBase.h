#pragma once
// The Daily challenge as the mode selector drives and reads it. The Daily mode derives from
// it; until it exists nothing is bound and the selector refuses Daily starts with an error.
#include "modes/session/DailyChallengeGoalType.h"
#include "modes/session/GameModeBase.h"

namespace mg {

struct DailyChallengeModeData;

class DailyChallengeModeBase : public GameModeBase {
 public:
  GameMode Mode() const override { return GameMode::DailyChallenge; }
  virtual void Start(const DailyChallengeModeData& data, bool newGame, bool restart) = 0;
  virtual void RestartLevel() = 0;
  virtual int Score() const = 0;
  virtual int Wave() const = 0;
  virtual int BestScore() const = 0;
  virtual int EnemiesCome() const = 0;
  virtual int RewindsMadeAd() const = 0;
  virtual int SpawnLevelMax() const = 0;
  virtual int GoalProgress() const = 0;
  virtual int GoalTarget() const = 0;
  virtual DailyChallengeGoalType GoalType() const = 0;
  virtual const DailyChallengeModeData* Challenge() const = 0;
};

}  // namespace mg
