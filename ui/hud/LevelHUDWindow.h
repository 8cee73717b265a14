#pragma once
// The level mode's HUD: the level and the next, "Wave W/N", the score and best score, the
// currency, a progress bar that eases towards the level's progress, and the pause button
// greyed while the player does not have the move. It closes when the run ends. The game plays
// no levels (nothing binds ILevelInfo, and nothing raises OpenLevelHUD): without the level's
// information it shows zeros.
// Properties: Score, Currency, Level, NextLevel, BestScore, BestScoreActive, WaveText,
// Progress, PauseButtonInteractable.
#include <string>

#include "board/signals/GameSignals.h"
#include "core/contracts/ILevelInfo.h"
#include "core/windows/Window.h"
#include "platform/di/LazyInject.h"
#include "platform/time/IClock.h"

namespace mg {

class LevelHUDWindow : public Window<> {
 public:
  LazyInject<ILevelInfo> levelInfo;
  Inject<mg::LevelStarted> LevelStarted;
  Inject<mg::GameEnded> GameEnded;
  Inject<mg::SetDragEnabledSignal> SetDragEnabledSignal;
  Inject<IClock> Clock;

  bool IsBlockingDrag() const override { return false; }

  /// The bar's value now.
  float Progress();
  /// One easing step from `shown` towards `target` after `dt` seconds: at most
  /// dt × (0.05 + 2 × |target|), landing on the target when it is closer than that.
  static float StepTowards(float shown, float target, float dt);
  /// Reads the level's information again (the properties that come from it).
  void Refresh();

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  void ViewStart() override;
  void Update() override;

  MG_INJECT_DERIVED(Window<>, levelInfo, LevelStarted, GameEnded, SetDragEnabledSignal, Clock)

 private:
  void OnLevelStarted(const LevelStartModel&);
  void OnGameEnded() { Close(); }
  void OnDragEnabled(const bool& enabled);
  /// The properties read from the level's information (zeros without it).
  static void Fill(WindowViewModel& model, const ILevelInfo* info);
};

}  // namespace mg
