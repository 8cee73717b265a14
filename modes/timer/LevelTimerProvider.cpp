/*
 * Adds each update's unscaled time to the total and, depending on the ad and pause flags, to ad
 * time or play time. PostConstruct hooks up the ad signals and starts the counting routine. The
 * running counters are separate from the save record, which receives them in SaveTimer.
 */
#include "modes/timer/LevelTimerProvider.h"

#include <chrono>

#include "platform/log/Log.h"
#include "platform/reflect/IsoTime.h"

namespace mg {

namespace {

// Never ends: the tracker counts until the application ends.
Routine CountEveryUpdate(LevelTimerProvider* timer, const IClock* clock) {
  for (;;) {
    co_await NextUpdate{};
    timer->Count(float(clock->UnscaledDeltaTime()));
  }
}

}  // namespace

void LevelTimerProvider::PostConstruct() {
  SaveableComponent<LevelTimerSave>::PostConstruct();
  totalTime_ = playTime_ = adTime_ = 0;
  RewardedAdStartedSignal->AddListener(*this, &LevelTimerProvider::OnAdStarted);
  InterstitialAdStartedSignal->AddListener(*this, &LevelTimerProvider::OnAdStarted);
  RewardedAdWatchedSignal->AddListener(*this, &LevelTimerProvider::OnAdWatched);
  InterstitialAdWatchedSignal->AddListener(*this, &LevelTimerProvider::OnAdWatched);
  // The routine holds raw pointers to the tracker and its clock, so it is started under the
  // tracker's own lifetime.
  CoroutineProvider->StartCoroutine(GetLifetime().Watch(), CountEveryUpdate(this, &*Clock));
}

void LevelTimerProvider::OnAdStarted(const std::string&) { isRunningAd_ = true; }

void LevelTimerProvider::OnAdWatched(AdWatchResult, const std::string&) { isRunningAd_ = false; }

void LevelTimerProvider::Count(float dt) {
  // An ad takes precedence over the pause flag: a 0.5 s update during an ad adds 0.5 to ad time
  // and total, paused or not.
  if (isRunningAd_) {
    adTime_ += dt;
  } else if (!paused_) {
    playTime_ += dt;
  }
  totalTime_ += dt;
}

// Leaves the pause and ad flags alone; starting to count play time takes a separate Unpause.
void LevelTimerProvider::Reset(float totalTime, float playTime, float adTime) {
  totalTime_ = totalTime;
  playTime_ = playTime;
  adTime_ = adTime;
}

void LevelTimerProvider::SaveTimer() {
  LevelTimerSave save;
  save.PlayTime = playTime_;
  save.AdTime = adTime_;
  save.TotalTime = totalTime_;
  // FirstOpen is carried over because the fresh record would otherwise replace it with a default
  // time.
  save.FirstOpen = saveData_.FirstOpen;
  saveData_ = save;
  ScheduleSave();
}

LevelTimerSave LevelTimerProvider::PrepareInitialSave() {
  LevelTimerSave save;
  save.FirstOpen = Clock->UtcNow();
  return save;
}

bool LevelTimerProvider::Deserialize(const LevelTimerSave& save, SaveTime) {
  saveData_ = save;
  const auto sinceFirstOpen = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock->UtcNow() - save.FirstOpen);
  LogInfo("Time Since FirstOpen " + FormatTimeSpan(sinceFirstOpen));
  return true;
}

}  // namespace mg
