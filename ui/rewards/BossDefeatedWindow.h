#pragma once
// The gems a destroyed boss pays, with an offer to multiply them for a rewarded ad. The base
// reward is stored as pending as soon as the window is prepared, so it is paid exactly once:
// when its flight lands, or at the next start when the game stops first. Collecting may show
// an interstitial first (from the configured Endless score on); the ad path never does.
// Layout fields: skipButtonActiveTime (seconds before the collect button shows), collectx1Btn.
// The layout binds "Reward" and "AdMultiplier", the collect button to "CloseWindow" and the
// ad button's result to MultiplyRewardForAd.
#include <memory>
#include <string>
#include <string_view>

#include "core/context/ICoroutineProvider.h"
#include "core/contracts/AdWatchResult.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IRewarder.h"
#include "core/windows/Window.h"
#include "modes/boss/BossDefeatedWindowOptions.h"
#include "modes/boss/InGameRewardsConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "services/rewards/ICurrencyVisualRewarder.h"

namespace mg {

class VisualReward;

class BossDefeatedWindow : public Window<BossDefeatedWindowOptions> {
 public:
  static constexpr std::string_view DoubleRewardPlacement = "DoubleBossReward";
  static constexpr std::string_view CloseInterstitialPlacement = "BossRewardCloseWindow";

  float skipButtonActiveTime = 2;
  Handle<GameObject> collectx1Btn;

  /// The base gems shown.
  int Reward() const { return reward_; }
  /// "X" and the ad's factor.
  const std::string& AdMultiplier() const { return adMultiplier_; }

  /// The collect button: an interstitial when the score asks for one, then the base reward flies
  /// and the window closes. Only the first press counts.
  void CloseWindow();
  /// The ad button's result: on Watched the extra gems fly, then the base reward, and the window
  /// closes; any other result leaves the window as it is.
  void MultiplyRewardForAd(AdWatchResult result);

  std::shared_ptr<BossDefeatedWindowOptions> DefaultOptions() const override {
    return std::make_shared<BossDefeatedWindowOptions>();
  }
  void Prepare() override;

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(),
                      mg::Field("skipButtonActiveTime", &BossDefeatedWindow::skipButtonActiveTime),
                      mg::Field("collectx1Btn", &BossDefeatedWindow::collectx1Btn));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;

  Inject<IRewarder> Rewarder;
  Inject<IAdvertiser> Advertiser;
  Inject<ICurrencyVisualRewarder> VisualRewarder;
  Inject<mg::InGameRewardsConfig> InGameRewardsConfig;
  Inject<IEndlessModeInfo> EndlessModeInfo;
  Inject<ICoroutineProvider> Coroutines;
  MG_INJECT_DERIVED(Window<>, Rewarder, Advertiser, VisualRewarder, InGameRewardsConfig, EndlessModeInfo, Coroutines)

 private:
  static Routine CloseAfterInterstitial(Handle<BossDefeatedWindow> window, Task<AdWatchResult> interstitial);
  /// Flies the prepared base reward, once.
  void FlyBaseReward();

  int reward_ = 0;
  std::string adMultiplier_;
  std::shared_ptr<VisualReward> visualReward_;
  bool closeStarted_ = false;
  bool extraPaid_ = false;
};

}  // namespace mg
