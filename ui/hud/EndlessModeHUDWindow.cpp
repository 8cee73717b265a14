/*
 * Feeds the boss bar from the run's score and the boss intervals in the spawner configuration. The
 * base class calls StartMode once, then RefreshMode at the end of each Refresh, so a turn, a wave
 * or a restart all recompute the bar from the current score. No bar state is kept between
 * refreshes.
 */
#include "ui/hud/EndlessModeHUDWindow.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "services/localization/L10n.h"

namespace mg {

void EndlessModeHUDWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void EndlessModeHUDWindow::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

std::string EndlessModeHUDWindow::SecondLine() const {
  return L10n::Localize("idBest", std::max(levelInfo->BestScore(), levelInfo->Score()));
}

void EndlessModeHUDWindow::SetUpViewModel(WindowViewModel& viewModel) {
  // The base creates the shared bar properties; only the fill is added here.
  RunHudWindow::SetUpViewModel(viewModel);
  viewModel.SetProperty("LevelProgressFill", 0.0);
}

void EndlessModeHUDWindow::StartMode() {
  levelInfo->OnRestart().AddListener(*this, &EndlessModeHUDWindow::Refresh);
}

int EndlessModeHUDWindow::BossInterval() const {
  const PatternSwitchConfig* sequence = AttackersSpawnerConfig->PatternSwitchCfg.GetSequenceByType(SpawnerSequence::EndlessMode);
  // A missing sequence or boss entry yields 0, which WaveBarProgress::At then receives as the
  // interval.
  if (sequence == nullptr) return 0;
  const BossConfig* boss = AttackersSpawnerConfig->BossesCfg.GetBossConfigByID(sequence->BossSpawnerID);
  return boss != nullptr ? boss->SpawnPerTurn : 0;
}

int EndlessModeHUDWindow::MegaBossInterval() const {
  const PatternSwitchConfig* sequence = AttackersSpawnerConfig->PatternSwitchCfg.GetSequenceByType(SpawnerSequence::EndlessMode);
  if (sequence == nullptr) return 0;
  const MegaBossConfig* mega = AttackersSpawnerConfig->BossesCfg.GetMegaBossConfigByID(sequence->MegaBossSpawnerID);
  return mega != nullptr ? mega->SpawnPerTurn : 0;
}

WaveBarProgress EndlessModeHUDWindow::BarProgress() const {
  return WaveBarProgress::At(levelInfo->Score(), BossInterval(), MegaBossInterval());
}

void EndlessModeHUDWindow::RefreshMode() {
  const WaveBarProgress bar = BarProgress();
  // A layout without the bar object still gets the values below.
  if (GameObject* object = levelProgressBar.Get())
    object->SetActive(bar.pastFirstStretch && TutorialManager->HasTutorialPassed());
  SetValue("IsMegaBossProgress", bar.megaBoss);
  SetValue("FirstOfTenWaveCompleted", bar.firstCompleted);
  // Before the first wave the position is -1: the bar stays empty.
  SetValue("LevelProgressSliderValue", double(std::max(bar.position, 0)));
  // The fill counts from one and the slider from zero: at position 4 of a stretch of 10 the slider
  // is 4 and the fill 0.5; position -1 gives 0.
  SetValue("LevelProgressFill", std::clamp(double(bar.position + 1) / bar.stretch, 0.0, 1.0));
}

}  // namespace mg
