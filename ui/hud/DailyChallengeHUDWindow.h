#pragma once
// The Daily challenge's HUD: the score, "Goal: N" (idGoalTarget) with the goal's target, the goal's progress
// ("P / T", a bar and the goal kind's picture), the run's modifier icons, and a pulse of the
// goal when it is more than 90% done. Its goal button opens the challenge's intro window
// without an ad.
// Properties (beside RunHudWindow's): GoalProgress, GoalTarget (1 without the mode's
// information), HasProgressMoreThan90, GoalProgressString, GoalType (the kind's number).
// Layout fields: modifierIcons (seven objects, one per modifier bit from BlockHP up),
// GoalAnimation (the object pulsed near the goal), and RunHudWindow's.
#include <cstdint>
#include <string>
#include <vector>

#include "core/contracts/IDailyChallengeModeInfo.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "ui/hud/RunHudWindow.h"

namespace mg {

class DailyChallengeHUDWindow : public RunHudWindow {
 public:
  Inject<IDailyChallengeModeInfo> levelInfo;
  Inject<IGameModifiersProvider> ModifiersProvider;
  Inject<mg::OpenDailyChallengeIntroWindow> OpenDailyChallengeIntroWindow;

  std::vector<Handle<GameObject>> modifierIcons;
  Handle<GameObject> GoalAnimation;

  /// The goal button: the challenge's intro window, without an ad.
  void OpenIntroWindow();

  /// "P / T": the progress as a number and the target as a whole number.
  static std::string GoalText(double progress, int target);
  /// Shows icon i when bit i of `type` is set and hides it when not, from bit 0 to the highest
  /// set bit; the icons above it, and every icon when no bit is set, are left as they are.
  static void ShowModifierIcons(const std::vector<Handle<GameObject>>& icons, int type);

  double GoalProgress();
  bool HasProgressMoreThan90();
  std::string GoalProgressString();
  /// Times the near-goal pulse was started.
  int GoalPulses() const { return goalPulses_; }

  static auto Describe() {
    return mg::Fields(RunHudWindow::Describe(), mg::Field("modifierIcons", &DailyChallengeHUDWindow::modifierIcons),
                      mg::Field("GoalAnimation", &DailyChallengeHUDWindow::GoalAnimation));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  void Update() override;
  int ModeScore() const override { return levelInfo->Score(); }
  int ModeBestScore() const override { return levelInfo->BestScore(); }
  std::string SecondLine() const override;
  void StartMode() override;
  void RefreshMode() override;

  MG_INJECT_DERIVED(RunHudWindow, levelInfo, ModifiersProvider, OpenDailyChallengeIntroWindow)

 private:
  void OnProgressChanged(const std::int64_t& progress) { SetValue("GoalProgress", double(progress)); }
  void OnRestarted();
  /// The goal, the modifiers and the goal kind as the challenge has them now.
  void ReadChallenge();

  int goalPulses_ = 0;
};

}  // namespace mg
