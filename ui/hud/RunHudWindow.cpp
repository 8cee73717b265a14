/*
 * Runs the flow the run HUDs share: signals lead to Refresh, which asks the derived class for its
 * values through virtual methods and writes them into the view model for the layout to read.
 * SetUpViewModel creates the properties, ViewStart subscribes and fills them, and Update keeps the
 * ads flag current between refreshes. The public getters read the view model back, so they return
 * what was last written, not what the mode holds now.
 */
#include "ui/hud/RunHudWindow.h"

#include "core/helpers/TweenExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace mg {

namespace {

// The warning comes in quickly, stays long enough to read, and goes.
constexpr float kWarningIn = 0.25f;
// Counted from the end of the fade-in: the fade-out starts at 0.25 + 1.6 = 1.85 seconds and is
// over at 2.25.
constexpr float kWarningHold = 1.6f;
constexpr float kWarningOut = 0.4f;

}  // namespace

void RunHudWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void RunHudWindow::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void RunHudWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.SetProperty("Score", std::int64_t{0});
  viewModel.SetProperty("WaveText", std::string());
  viewModel.SetProperty("Stage", std::int64_t{0});
  viewModel.SetProperty("NextStage", std::int64_t{0});
  viewModel.SetProperty("Progress", 0.0);
  viewModel.SetProperty("BestScore", std::string());
  viewModel.SetProperty("BestScoreActive", false);
  viewModel.SetProperty("PauseButtonInteractable", true);
  viewModel.SetProperty("AreAdsEnabled", false);
  viewModel.SetProperty("IsMegaBossProgress", false);
  viewModel.SetProperty("FirstOfTenWaveCompleted", false);
  viewModel.SetProperty("LevelProgressSliderValue", 0.0);
  viewModel.RegisterCommand("Pause", [] { LogInfo("Pause pressed: the pause window is not built yet"); });
  // The derived properties keep copies of this lambda, and each copy refers to the view model, so
  // the model must stay at the same address while they can be read.
  const auto flag = [&viewModel](std::string_view name) { return PropertyToBool(viewModel.GetProperty(name)); };
  // Until the first wave of the stretch is completed, exactly one of this flag and the next is
  // true; after that both are false. Each lists the two properties it is computed from.
  viewModel.RegisterProperty(
      "FirstOfTenWaveToBoss", [flag] { return !flag("FirstOfTenWaveCompleted") && !flag("IsMegaBossProgress"); },
      {"FirstOfTenWaveCompleted", "IsMegaBossProgress"});
  viewModel.RegisterProperty(
      "FirstOfTenWaveToMegaBoss", [flag] { return !flag("FirstOfTenWaveCompleted") && flag("IsMegaBossProgress"); },
      {"FirstOfTenWaveCompleted", "IsMegaBossProgress"});
}

void RunHudWindow::ViewStart() {
  Window<>::ViewStart();
  GameEnded->AddListener(*this, &RunHudWindow::OnGameEnded);
  SetDragEnabledSignal->AddListener(*this, &RunHudWindow::OnDragEnabled);
  EnemySpawnSignal->AddListener(*this, &RunHudWindow::OnWaveSpawned);
  BossFight->OnActivated().AddListener(*this, &RunHudWindow::ShowBossComingWarning);
  AdDisabler->OnAdDisable().AddListener(*this, &RunHudWindow::OnAdsRemoved);
  if (GameObject* warning = bossWarning.Get()) warning->SetActive(false);
  // The mode subscribes and sets its own first values before the shared refresh, which ends in
  // RefreshMode.
  StartMode();
  Refresh();
}

void RunHudWindow::Update() {
  // Ads removed: the flag follows one update later, and every update keeps it current.
  if (adsRecheck_) {
    adsRecheck_ = false;
    SetValue("AreAdsEnabled", !AdDisabler->ShouldDisableAds());
  }
  RefreshAdsFlag();
}

void RunHudWindow::Refresh() {
  SetValue("Score", std::int64_t{ModeScore()});
  SetValue("BestScore", SecondLine());
  SetValue("BestScoreActive", ModeBestScore() > 0);
  RefreshAdsFlag();
  RefreshMode();
}

void RunHudWindow::RefreshAdsFlag() {
  // The comparison is strict: with a minimum turn of 5, a best score of 5 gives false and 6 gives
  // true.
  SetValue("AreAdsEnabled",
           AdsMayInterrupt(AdDisabler->ShouldDisableAds(), ModeBestScore(), IntAdCfg->WaveNumberCfg.MinimumTurnToShow));
}

void RunHudWindow::OnDragEnabled(const bool& enabled) {
  SetValue("PauseButtonInteractable", enabled);
  // The move comes back after every turn: the turn's score is final by then.
  if (enabled) Refresh();
}

void RunHudWindow::ShowBossComingWarning() {
  // Counts before the checks below, so a layout without the warning object still raises the
  // number.
  ++bossWarnings_;
  GameObject* warning = bossWarning.Get();
  if (warning == nullptr) return;
  CanvasGroup* group = warning->GetComponent<CanvasGroup>();
  // With no CanvasGroup there is nothing to fade, so the object is only switched on.
  if (group == nullptr) {
    warning->SetActive(true);
    return;
  }
  TweenEngine& tweens = Extensions::TweenEngineOf(*warning);
  // A second warning may come while the first still plays. Its delayed fade-out has to go first,
  // or it would hide the new warning early.
  tweens.KillTweensOf(*group);
  tweens.KillTweensOf(warning->transform(), true);
  Extensions::FadeIn(*group, kWarningIn).SetLink(*this);
  Extensions::Punch(warning->transform(), 1, 0.15f, kWarningIn + 0.35f).SetLink(*this);
  // The fade-out deactivates the warning as it ends.
  Extensions::FadeOut(*group, kWarningOut).SetDelay(kWarningIn + kWarningHold).SetLink(*this);
}

int RunHudWindow::Score() { return int(PropertyToDouble(Model().GetProperty("Score"))); }

std::string RunHudWindow::BestScoreText() {
  return PropertyToText(Model().GetProperty("BestScore"));
}

bool RunHudWindow::PauseButtonInteractable() {
  return PropertyToBool(Model().GetProperty("PauseButtonInteractable"));
}

bool RunHudWindow::AreAdsEnabled() {
  return PropertyToBool(Model().GetProperty("AreAdsEnabled"));
}

}  // namespace mg
