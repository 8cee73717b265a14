#include "ui/hud/DailyChallengeHUDWindow.h"

#include <algorithm>
#include <memory>

#include "core/helpers/TweenExtensions.h"
#include "modes/session/DailyChallengeIntroWindowOptions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/text/CsFormat.h"
#include "platform/tween/TweenEngine.h"
#include "services/localization/L10n.h"

namespace mg {

namespace {

constexpr float kGoalPulseSize = 0.12f;
constexpr float kGoalPulseSeconds = 0.8f;

}  // namespace

void DailyChallengeHUDWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void DailyChallengeHUDWindow::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

std::string DailyChallengeHUDWindow::GoalText(double progress, int target) {
  return CsFormat("{0} / {1}", progress, target);
}

void DailyChallengeHUDWindow::ShowModifierIcons(const std::vector<Handle<GameObject>>& icons, int type) {
  for (int bit = 0; bit < int(icons.size()) && (type >> bit) != 0; ++bit)
    if (GameObject* icon = icons[bit].Get()) icon->SetActive(((type >> bit) & 1) != 0);
}

void DailyChallengeHUDWindow::SetUpViewModel(WindowViewModel& viewModel) {
  RunHudWindow::SetUpViewModel(viewModel);
  viewModel.SetProperty("GoalProgress", 0.0);
  viewModel.SetProperty("GoalTarget", 1.0);
  viewModel.SetProperty("GoalType", std::int64_t{int(DailyChallengeGoalType::Blocks)});
  viewModel.RegisterProperty("HasProgressMoreThan90", [this] { return HasProgressMoreThan90(); },
                             {"GoalProgress", "GoalTarget"});
  viewModel.RegisterProperty("GoalProgressString", [this] { return GoalProgressString(); },
                             {"GoalProgress", "GoalTarget"});
  // The bar's fill: the share of the goal reached.
  viewModel.RegisterProperty(
      "GoalFill",
      [this] {
        const double target = PropertyToDouble(Model().GetProperty("GoalTarget"));
        return target > 0 ? GoalProgress() / target : 0.0;
      },
      {"GoalProgress", "GoalTarget"});
  viewModel.RegisterCommand("OpenIntroWindow", [this] { OpenIntroWindow(); });
}

double DailyChallengeHUDWindow::GoalProgress() { return PropertyToDouble(Model().GetProperty("GoalProgress")); }

bool DailyChallengeHUDWindow::HasProgressMoreThan90() {
  const double target = PropertyToDouble(Model().GetProperty("GoalTarget"));
  return target > 0 && GoalProgress() / target > 0.9;
}

std::string DailyChallengeHUDWindow::GoalProgressString() {
  return GoalText(GoalProgress(), int(PropertyToDouble(Model().GetProperty("GoalTarget"))));
}

// Localised, so a German player reads "Ziel: 10" like every other text of the screen.
std::string DailyChallengeHUDWindow::SecondLine() const { return L10n::Localize("idGoalTarget", levelInfo->GoalTarget()); }

void DailyChallengeHUDWindow::StartMode() {
  // One subscription for the whole run: the mode's progress signal outlives its restarts.
  levelInfo->OnProgressChanged().AddListener(*this, &DailyChallengeHUDWindow::OnProgressChanged);
  levelInfo->OnRestart().AddListener(*this, &DailyChallengeHUDWindow::OnRestarted);
  // A start makes a new goal: its progress is read afresh, so the bar never keeps the last run's.
  levelInfo->OnStart().AddListener(*this, &DailyChallengeHUDWindow::ReadChallenge);
  // The position in the ten-wave stretch, as the run starts (this HUD has no bar to show it).
  SetValue("LevelProgressSliderValue", double(std::max((levelInfo->Score() - 1) % 10, 0)));
  ReadChallenge();
}

void DailyChallengeHUDWindow::OnRestarted() {
  ReadChallenge();
  Refresh();
}

void DailyChallengeHUDWindow::ReadChallenge() {
  SetValue("GoalTarget", double(levelInfo->GoalTarget()));
  SetValue("GoalProgress", double(levelInfo->GoalProgress()));
  SetValue("GoalType", std::int64_t{int(levelInfo->GoalType())});
  ShowModifierIcons(modifierIcons, ModifiersProvider->Modifiers().Type());
}

void DailyChallengeHUDWindow::RefreshMode() {}

void DailyChallengeHUDWindow::Update() {
  RunHudWindow::Update();
  GameObject* goal = GoalAnimation.Get();
  if (goal == nullptr || !HasProgressMoreThan90() || !goal->ActiveInHierarchy()) return;
  // A pulse that is still playing goes on; the next starts when it has ended.
  TweenEngine& tweens = Extensions::TweenEngineOf(*goal);
  if (tweens.IsTweening(goal->transform())) return;
  ++goalPulses_;
  Extensions::Punch(goal->transform(), 1, kGoalPulseSize, kGoalPulseSeconds).SetLink(*this);
}

void DailyChallengeHUDWindow::OpenIntroWindow() {
  auto options = std::make_shared<DailyChallengeIntroWindowOptions>();
  // The run's challenge outlives a window opened over the run: the options only point at it.
  if (const DailyChallengeModeData* challenge = levelInfo->Challenge())
    options->Data = std::shared_ptr<const DailyChallengeModeData>(std::shared_ptr<void>(), challenge);
  options->ShowAd = false;
  OpenDailyChallengeIntroWindow->Dispatch(options);
}

}  // namespace mg
