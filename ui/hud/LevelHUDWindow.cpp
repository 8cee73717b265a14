/*
 * Copies the level's information into view-model properties and eases the progress bar separately.
 * Fill writes the texts and numbers at set-up, on start, on a level start and when dragging is
 * enabled again. Progress is kept out of Fill because Update moves it a little each time, using
 * the property itself as the bar's current position.
 */
#include "ui/hud/LevelHUDWindow.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/text/CsFormat.h"

namespace mg {

float LevelHUDWindow::StepTowards(float shown, float target, float dt) {
  // The constant 0.05 lets the bar still move when the target is 0. For target 0.5 and dt 0.02 the
  // step is 0.02 × 1.05 = 0.021, so 0.1 becomes 0.121.
  const float step = dt * (0.05f + 2.0f * std::fabs(target));
  // Without this the bar would overshoot and swing around the target.
  if (std::fabs(target - shown) <= step) return target;
  return shown + (target > shown ? step : -step);
}

void LevelHUDWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.SetProperty("Progress", 0.0);
  viewModel.SetProperty("PauseButtonInteractable", true);
  viewModel.RegisterCommand("Pause", [] { LogInfo("Pause pressed: the pause window is not built yet"); });
  Fill(viewModel, nullptr);
}

void LevelHUDWindow::Refresh() { Fill(Model(), levelInfo.Value()); }

void LevelHUDWindow::Fill(WindowViewModel& model, const ILevelInfo* info) {
  const int score = info != nullptr ? info->Score() : 0;
  const int level = info != nullptr ? info->Level() : 0;
  // A score above the stored best counts as the best at once: best 40 with score 55 shows 55.
  const int best = std::max(info != nullptr ? info->BestScore() : 0, score);
  model.SetProperty("Score", std::int64_t{score});
  model.SetProperty("Currency", std::int64_t{info != nullptr ? info->Currency() : 0});
  model.SetProperty("Level", std::int64_t{level});
  model.SetProperty("NextLevel", std::int64_t{info != nullptr ? level + 1 : 1});
  model.SetProperty("BestScore", std::int64_t{best});
  model.SetProperty("BestScoreActive", best > 0);
  model.SetProperty("WaveText", CsFormat("Wave {0}/{1}", info != nullptr ? info->Wave() : 0,
                                         info != nullptr ? info->WavesCount() : 0));
}

void LevelHUDWindow::ViewStart() {
  Window<>::ViewStart();
  LevelStarted->AddListener(*this, &LevelHUDWindow::OnLevelStarted);
  GameEnded->AddListener(*this, &LevelHUDWindow::OnGameEnded);
  SetDragEnabledSignal->AddListener(*this, &LevelHUDWindow::OnDragEnabled);
  Refresh();
}

float LevelHUDWindow::Progress() { return float(PropertyToDouble(Model().GetProperty("Progress"))); }

void LevelHUDWindow::OnLevelStarted(const LevelStartModel&) {
  // A new level sets the bar directly instead of easing from the last level's value.
  Model().SetProperty("Progress", double(levelInfo.HasValue() ? levelInfo->Progress() : 0.0f));
  Refresh();
}

void LevelHUDWindow::OnDragEnabled(const bool& enabled) {
  Model().SetProperty("PauseButtonInteractable", enabled);
  if (enabled) Refresh();
}

void LevelHUDWindow::Update() {
  // Without the level's information the bar keeps its value.
  if (!levelInfo.HasValue()) return;
  Model().SetProperty("Progress", double(StepTowards(Progress(), levelInfo->Progress(), float(Clock->DeltaTime()))));
}

}  // namespace mg
