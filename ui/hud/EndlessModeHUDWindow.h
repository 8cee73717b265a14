#pragma once
// The Endless run's HUD (opened on OpenEndlessModeHUD): the score, "Best: N" with the greater
// of the best and the current score, and the boss bar: where the run stands in the current
// boss stretch (LevelProgressSliderValue), with the stretch's end marked as a boss or a mega
// boss (IsMegaBossProgress, FirstOfTenWaveCompleted and the FirstOfTenWaveTo... flags). The bar
// shows once the run is past the first stretch and the tutorial has been passed; its fill,
// LevelProgressFill, counts the current wave in: one wave of ten is 0.1, the boss's wave 1.
// Layout fields: levelProgressBar (the bar's object), and RunHudWindow's.
#include "board/waves/AttackersSpawnerConfig.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/ITutorialManager.h"
#include "ui/hud/RunHudWindow.h"
#include "ui/hud/WaveBarProgress.h"

namespace mg {

class EndlessModeHUDWindow : public RunHudWindow {
 public:
  Inject<IEndlessModeInfo> levelInfo;
  Inject<ITutorialManager> TutorialManager;
  Inject<mg::AttackersSpawnerConfig> AttackersSpawnerConfig;

  Handle<GameObject> levelProgressBar;

  /// Where the run stands on the bar now.
  WaveBarProgress BarProgress() const;

  static auto Describe() {
    return mg::Fields(RunHudWindow::Describe(), mg::Field("levelProgressBar", &EndlessModeHUDWindow::levelProgressBar));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  int ModeScore() const override { return levelInfo->Score(); }
  int ModeBestScore() const override { return levelInfo->BestScore(); }
  std::string SecondLine() const override;
  void StartMode() override;
  void RefreshMode() override;

  MG_INJECT_DERIVED(RunHudWindow, levelInfo, TutorialManager, AttackersSpawnerConfig)

 private:
  /// The boss and mega boss intervals of the Endless sequence, in waves (0 when unknown).
  int BossInterval() const;
  int MegaBossInterval() const;
};

}  // namespace mg
