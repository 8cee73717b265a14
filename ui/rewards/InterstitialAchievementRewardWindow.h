#pragma once
// The reward for an in-play achievement: what was achieved (a block or boss with its hit
// points, a defender of the merged level, or a gem), the gems, and an ad that multiplies them.
// The base reward is stored as pending when the window is prepared and paid once. Collecting
// shows an interstitial first; the multiply ad pays its extra only when watched, and closes the
// window whatever its result. The banner is hidden while the window is open.
// Layout fields: blockObj, bossObj, gemObj, defenderObj (the pictures; the block and boss carry
// an "Hp" label, the defender a "Level" label), skipButtonActiveTime and collectx1Btn. The layout
// binds "Title", "Description", "HasDescription", "Reward", "Multiplier", the collect button to
// "CloseWindow" and the ad button's result to MultiplyRewardForAd.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/context/ICoroutineProvider.h"
#include "core/contracts/AdWatchResult.h"
#include "core/contracts/BannerConfig.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/IRewarder.h"
#include "core/windows/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "core/contracts/InterstitialAchievementsConfig.h"
#include "services/rewards/ICurrencyVisualRewarder.h"
#include "ui/rewards/InterstitialAchievementOptions.h"

namespace mg {

class VisualReward;

class InterstitialAchievementRewardWindow : public Window<InterstitialAchievementOptions> {
 public:
  static constexpr std::string_view CloseInterstitialPlacement = "GameplayRewardCloseWindow";

  Handle<GameObject> blockObj;
  Handle<GameObject> bossObj;
  Handle<GameObject> gemObj;
  Handle<GameObject> defenderObj;
  float skipButtonActiveTime = 2;
  Handle<GameObject> collectx1Btn;

  const std::string& Title() const { return title_; }
  const std::optional<std::string>& Description() const { return description_; }
  int Reward() const { return reward_; }
  const std::string& Multiplier() const { return multiplier_; }

  /// The collect button: an interstitial, then the banner back (when used), the reward flies and
  /// the window closes. Only the first press counts.
  void CloseWindow();
  /// The ad button's result: on Watched the extra gems fly first; in every case the base reward
  /// flies and the window closes.
  void MultiplyRewardForAd(AdWatchResult result);

  std::shared_ptr<InterstitialAchievementOptions> DefaultOptions() const override { return nullptr; }
  void Prepare() override;

  static auto Describe() {
    using W = InterstitialAchievementRewardWindow;
    return mg::Fields(Window<void>::Describe(), mg::Field("blockObj", &W::blockObj), mg::Field("bossObj", &W::bossObj),
                      mg::Field("gemObj", &W::gemObj), mg::Field("defenderObj", &W::defenderObj),
                      mg::Field("skipButtonActiveTime", &W::skipButtonActiveTime),
                      mg::Field("collectx1Btn", &W::collectx1Btn));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;

  Inject<mg::InterstitialAchievementsConfig> Config;
  Inject<IRewarder> Rewarder;
  Inject<ICurrencyVisualRewarder> VisualRewarder;
  Inject<IAdvertiser> Advertiser;
  Inject<mg::BannerConfig> BannerConfig;
  Inject<ICoroutineProvider> Coroutines;
  MG_INJECT_DERIVED(Window<>, Config, Rewarder, VisualRewarder, Advertiser, BannerConfig, Coroutines)

 private:
  static Routine CloseAfterInterstitial(Handle<InterstitialAchievementRewardWindow> window,
                                        Task<AdWatchResult> interstitial);
  void ShowPicture();
  void FlyBaseReward();
  void ShowBannerWhenUsed();

  std::string title_;
  std::optional<std::string> description_;
  int reward_ = 0;
  std::string multiplier_;
  std::shared_ptr<VisualReward> visualReward_;
  bool decided_ = false;
};

}  // namespace mg
