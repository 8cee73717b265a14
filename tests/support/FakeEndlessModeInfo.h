#pragma once
// The Endless mode as its readers see it, set by hand: its figures and its restart event.
#include <optional>

#include "core/contracts/IEndlessModeInfo.h"

namespace mg::test {

struct FakeEndlessModeInfo : IEndlessModeInfo {
  int Score() const override { return score.value_or(wave); }
  int Wave() const override { return wave; }
  int TurnsPlayed() const override { return turnsPlayed; }
  int BestScore() const override { return best; }
  int EnemiesCome() const override { return enemiesCome; }
  int CurrentAttempt() const override { return attempt; }
  int RewindsMadeAd() const override { return rewindsMadeAd; }
  int SpawnLevelMax() const override { return spawnLevelMax; }
  bool IsHeadstart() const override { return headstart; }
  bool HasSavedGame() const override { return hasSavedGame; }
  bool CheaterFlag() const override { return cheater; }
  Signal<>& OnRestart() override { return restart; }

  std::optional<int> score;  // unset: the wave, as a run scores
  int wave = 1;
  int turnsPlayed = 0;
  int best = 0;
  int enemiesCome = 0;
  int attempt = 1;
  int rewindsMadeAd = 0;
  int spawnLevelMax = 1;
  bool headstart = false;
  bool hasSavedGame = true;
  bool cheater = false;
  Signal<> restart;
};

}  // namespace mg::test
