#pragma once
// The game session until the modes module exists: the start window's Play starts the
// stand-in Endless run; the Daily challenge, the head start and restarts are not there yet.
#include "app/standins/EndlessRun.h"
#include "modes/session/IGameManager.h"
#include "platform/di/Inject.h"
#include "platform/log/Log.h"

namespace mg::standin {

class GameManager : public IGameManager {
  Inject<EndlessRun> Run;
  MG_INJECT(Run)

 public:
  void StartDailyChallenge(const DailyChallengeModeData&) override { LogInfo("The Daily challenge is not built yet"); }
  void StartEndlessMode() override { Run->Start(); }
  void HeadStart(const HeadStartData&) override {}
  void RestartGame() override { Run->Start(); }
  int AdsWatched() const override { return 0; }
  int InterstitialAdsWatched() const override { return 0; }
  void RestartDailyChallenge(const DailyChallengeModeData&) override {}
};

}  // namespace mg::standin
