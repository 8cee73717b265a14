#pragma once
// The last chance, when blocks came through: a countdown during which the player may
// revive the run for free by watching a rewarded ad (a few times a run) or for gems, or
// decline. The answer is LastChanceDecisionSignal; an untouched countdown declines.
// Exactly one decision leaves the window: a second one (a late ad result, a button during
// the fade-out) does nothing.
// Layout fields: timerText (the seconds label), timer (a radial image, full to empty),
// duration and skipButtonActiveTime (seconds), continueButton and skipButton (hidden when
// shown; the decline button appears after skipButtonActiveTime), window (unused). The
// layout binds "FreeAvailable", "Price", "PriceString" and the commands "Skip", "Continue",
// "StopTimer", "TryBuy"; the free revive's ad button calls StopTimer as the ad starts and
// OnAdWatched with its result.
#include <string>

#include "board/signals/GameSignals.h"
#include "core/contracts/AdWatchResult.h"
#include "core/contracts/BuyMoreCurrency.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IWallet.h"
#include "core/context/ICoroutineProvider.h"
#include "core/windows/Window.h"
#include "modes/abilities/AbilitiesConfiguration.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/time/IClock.h"

namespace mg {

class Image;
class Text;

class LastChanceWindow : public Window<> {
 public:
  /// The ad placement of the free revive.
  static constexpr const char* RevivePlacement = "Revive";

  Inject<mg::LastChanceDecisionSignal> LastChanceDecisionSignal;
  Inject<mg::AbilitiesConfiguration> AbilitiesConfiguration;
  Inject<IEndlessModeInfo> LevelData;
  Inject<IWallet> Wallet;
  Inject<mg::BuyMoreCurrency> BuyMoreCurrency;
  Inject<IAdvertiser> RewardedAd;
  Inject<IClock> Clock;
  Inject<ICoroutineProvider> Coroutines;

  Handle<mg::Text> timerText;
  Handle<mg::Image> timer;
  float duration = 10;
  float skipButtonActiveTime = 3;
  Handle<GameObject> continueButton;
  Handle<GameObject> skipButton;
  Handle<GameObject> window;

  /// A free revive for an ad is offered.
  bool FreeAvailable() const { return freeAvailable_; }
  /// The gems a revive costs now.
  int Price() const { return price_; }
  const std::string& PriceString() const { return priceString_; }
  /// A decision has left the window.
  bool Decided() const { return decided_; }

  /// Declines: the run ends.
  void Skip();
  /// Revives without paying (no button of the window's own shows it).
  void Continue();
  /// An ad is starting: the countdown will run out without declining.
  void StopTimer();
  /// The free revive's ad ended: a watched ad revives, any other result declines.
  void OnAdWatched(AdWatchResult result);
  /// Revives for Price gems; without enough, opens the gems shop and waits for the player.
  void TryBuy();
  /// The free revive's button: stops the countdown's refusal, shows the rewarded ad and
  /// answers with its result.
  void WatchAdForRevive();

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(), mg::Field("timerText", &LastChanceWindow::timerText),
                      mg::Field("timer", &LastChanceWindow::timer), mg::Field("duration", &LastChanceWindow::duration),
                      mg::Field("skipButtonActiveTime", &LastChanceWindow::skipButtonActiveTime),
                      mg::Field("continueButton", &LastChanceWindow::continueButton),
                      mg::Field("skipButton", &LastChanceWindow::skipButton),
                      mg::Field("window", &LastChanceWindow::window));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  void ViewStart() override;
  MG_INJECT_DERIVED(Window<>, LastChanceDecisionSignal, AbilitiesConfiguration, LevelData, Wallet, BuyMoreCurrency,
                    RewardedAd, Clock, Coroutines)

 private:
  friend struct LastChanceCountdown;
  /// Sends the decision and closes, unless one was sent already.
  void Decide(bool revive);
  /// Shows the time left; false once the countdown is over.
  bool ShowTimeLeft(double start);
  void CountdownOver();
  void ShowSkipButton();

  bool freeAvailable_ = false;
  int price_ = 0;
  std::string priceString_;
  bool isWatchingAd_ = false;
  bool decided_ = false;
  bool adRequested_ = false;
};

}  // namespace mg
