#pragma once
// What the Endless and Daily HUDs share: a window without options over the top of the board
// for the length of a run. It shows the score and a second line (the best score or the goal),
// greys the pause button while the player does not have the move, plays the boss-coming
// warning when a boss fight starts, tells whether ads may interrupt the run, and closes itself
// when the run ends. The layout binds to the view-model properties below by name.
//
// Properties: Score (int), WaveText (always empty), Stage, NextStage (int, 0), Progress
// (0), BestScore (text), BestScoreActive, PauseButtonInteractable (true until the move is
// taken away), AreAdsEnabled, IsMegaBossProgress, FirstOfTenWaveCompleted and the derived
// FirstOfTenWaveToBoss and FirstOfTenWaveToMegaBoss, LevelProgressSliderValue (the position in
// the boss stretch). The labels are read again whenever the player gets the move back and
// whenever a wave comes, so they follow the run turn by turn.
// Its pause button runs the command "Pause" (the pause window comes later: the press is logged).
// Layout fields: bossWarning (the object shown and faded out on the warning),
// sliderUpdateDuration (kept for designers; it changes nothing).
//
// Errors: none thrown after injection; a missing layout object is skipped.
#include <string>

#include "board/signals/GameSignals.h"
#include "core/contracts/IAdDisabler.h"
#include "core/contracts/IBossFightEvents.h"
#include "core/contracts/InterstitialAdsConfiguration.h"
#include "core/windows/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace mg {

class RunHudWindow : public Window<> {
 public:
  Inject<mg::GameEnded> GameEnded;
  Inject<mg::SetDragEnabledSignal> SetDragEnabledSignal;
  Inject<mg::EnemySpawnSignal> EnemySpawnSignal;
  Inject<IBossFightEvents> BossFight;
  Inject<IAdDisabler> AdDisabler;
  Inject<InterstitialAdsConfiguration> IntAdCfg;

  Handle<GameObject> bossWarning;
  float sliderUpdateDuration = 0.5f;

  /// A HUD never blocks the board beneath it, and the back key passes it by.
  bool IsBlockingDrag() const override { return false; }

  /// The ads flag: false while ads are off, else whether the best score is past the turn the
  /// per-wave interstitial starts at.
  static bool AdsMayInterrupt(bool adsDisabled, int bestScore, int minimumTurnToShow) {
    return !adsDisabled && minimumTurnToShow < bestScore;
  }

  /// The score and second line as the layout shows them now.
  int Score();
  std::string BestScoreText();
  bool PauseButtonInteractable();
  bool AreAdsEnabled();
  /// Times the boss-coming warning was started.
  int BossWarningsShown() const { return bossWarnings_; }
  /// Plays the boss-coming warning (the animation trigger ShowBossComingWarning).
  void ShowBossComingWarning();

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(), mg::Field("bossWarning", &RunHudWindow::bossWarning),
                      mg::Field("sliderUpdateDuration", &RunHudWindow::sliderUpdateDuration));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  void ViewStart() override;
  void Update() override;

  /// The mode's score and best score now; 0 without the mode's information.
  virtual int ModeScore() const = 0;
  virtual int ModeBestScore() const = 0;
  /// The second line's text.
  virtual std::string SecondLine() const = 0;
  /// Subscriptions and first values of the mode's own part (after the shared ones).
  virtual void StartMode() = 0;
  /// Reads the mode's values again (after a turn, a wave, a restart).
  virtual void RefreshMode() {}

  /// Reads the shared values again: score, best score, ads flag, then the mode's part.
  void Refresh();
  void RefreshAdsFlag();
  void SetValue(std::string_view name, PropertyValue value) { Model().SetProperty(name, std::move(value)); }

  MG_INJECT_DERIVED(Window<>, GameEnded, SetDragEnabledSignal, EnemySpawnSignal, BossFight, AdDisabler, IntAdCfg)

 private:
  void OnGameEnded() { Close(); }
  void OnDragEnabled(const bool& enabled);
  void OnWaveSpawned(const EnemySpawnInstructions&) { Refresh(); }
  void OnAdsRemoved() { adsRecheck_ = true; }

  int bossWarnings_ = 0;
  bool adsRecheck_ = false;
};

}  // namespace mg
