#pragma once
// The play-time tracker: real time counted from the moment the tracker is made, split into
// play time (an unpaused run with no ad on screen), time in ads and the total. The Endless
// mode resets and unpauses it when a run starts and pauses it when the run ends; the counters
// start at 0 on every launch. The save keeps them (written, not read back) and the first start.
#include "core/context/ICoroutineProvider.h"
#include "core/contracts/AdSignals.h"
#include "modes/timer/ILevelTimer.h"
#include "modes/timer/LevelTimerSave.h"
#include "platform/di/Inject.h"
#include "platform/time/IClock.h"
#include "services/saves/SaveableComponent.h"

namespace mg {

class LevelTimerProvider : public SaveableComponent<LevelTimerSave>, public ILevelTimer {
  Inject<RewardedAdStarted> RewardedAdStartedSignal;
  Inject<InterstitialAdStarted> InterstitialAdStartedSignal;
  Inject<RewardedAdWatched> RewardedAdWatchedSignal;
  Inject<InterstitialAdWatched> InterstitialAdWatchedSignal;
  Inject<ICoroutineProvider> CoroutineProvider;
  Inject<IClock> Clock;
  MG_INJECT_DERIVED(SaveableComponent<LevelTimerSave>, RewardedAdStartedSignal, InterstitialAdStartedSignal,
                    RewardedAdWatchedSignal, InterstitialAdWatchedSignal, CoroutineProvider, Clock)

 public:
  /// Listens to the ad signals and starts counting.
  void PostConstruct() override;

  float TotalTime() const override { return totalTime_; }
  float PlayTime() const override { return playTime_; }
  float AdTime() const override { return adTime_; }
  UtcTime FirstOpen() const override { return saveData_.FirstOpen; }
  void Reset(float totalTime, float playTime, float adTime) override;
  void Pause() override { paused_ = true; }
  void SaveTimer() override;
  void Unpause() override { paused_ = false; }

  bool Paused() const { return paused_; }
  /// An ad is on screen.
  bool IsRunningAd() const { return isRunningAd_; }
  /// One update's worth of real time, as the counting routine adds it.
  void Count(float unscaledDeltaTime);

  LevelTimerSave PrepareInitialSave() override;
  LevelTimerSave Serialize() override { return saveData_; }
  bool Deserialize(const LevelTimerSave& save, SaveTime lastSaveTime) override;

 private:
  void OnAdStarted(const std::string& placement);
  void OnAdWatched(AdWatchResult result, const std::string& placement);

  float totalTime_ = 0;
  float playTime_ = 0;
  float adTime_ = 0;
  bool paused_ = true;
  bool isRunningAd_ = false;
  LevelTimerSave saveData_;
};

}  // namespace mg
