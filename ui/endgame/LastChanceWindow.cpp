/*
 * Runs a timed prompt that ends in one revive-or-decline signal. ViewStart works out the offer and
 * starts two routines: one redraws the countdown at each update, the other reveals the decline
 * button later. Button presses, a finished ad and an expired countdown all lead to Decide, which
 * sends the answer and closes the window. While isWatchingAd_ is set, the countdown still runs and
 * draws, but its end no longer declines.
 */
#include "ui/endgame/LastChanceWindow.h"

#include <algorithm>
#include <cmath>

#include "core/contracts/Currencies.h"
#include "core/contracts/Money.h"
#include "platform/async/Routine.h"
#include "platform/scene/ComponentFields.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "services/localization/L10n.h"

namespace mg {

// The window's two timed steps, as routines owned by the window: they stop when it goes.
struct LastChanceCountdown {
  // The handle is resolved again on every pass, because the window may have been destroyed between
  // two updates; the loop then simply ends.
  static Routine Run(Handle<LastChanceWindow> handle, double start) {
    while (LastChanceWindow* window = handle.Get()) {
      if (!window->ShowTimeLeft(start)) {
        window->CountdownOver();
        co_return;
      }
      co_await NextUpdate{};
    }
  }
  // The advertiser comes in as its own pointer, so the window is touched only after the ad, and
  // only if it still exists.
  static Task<void> WatchAd(Handle<LastChanceWindow> handle, IAdvertiser* advertiser) {
    const AdWatchResult result = co_await advertiser->ShowRewardedAd(LastChanceWindow::RevivePlacement);
    if (LastChanceWindow* window = handle.Get()) window->OnAdWatched(result);
  }
  static Routine ShowSkipLater(Handle<LastChanceWindow> handle, double seconds) {
    co_await WaitSeconds{seconds};
    if (LastChanceWindow* window = handle.Get()) window->ShowSkipButton();
  }
};

void LastChanceWindow::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  // A countdown of no length would decline before the player saw the window.
  duration = std::max(duration, 1.0f);
  skipButtonActiveTime = std::max(skipButtonActiveTime, 0.0f);
}

void LastChanceWindow::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void LastChanceWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterCommand("Skip", [this] { Skip(); });
  viewModel.RegisterCommand("Continue", [this] { Continue(); });
  viewModel.RegisterCommand("StopTimer", [this] { StopTimer(); });
  viewModel.RegisterCommand("TryBuy", [this] { TryBuy(); });
  viewModel.RegisterCommand("WatchAdForRevive", [this] { WatchAdForRevive(); });
  viewModel.SetProperty("FreeAvailable", false);
  viewModel.SetProperty("Price", std::int64_t{0});
  viewModel.SetProperty("PriceString", std::string());
}

void LastChanceWindow::ViewStart() {
  if (GameObject* button = continueButton.Get()) button->SetActive(false);
  if (GameObject* button = skipButton.Get()) button->SetActive(false);

  // Every revive of the run counts, by ad or by gems.
  const ReviveAbilityConfiguration& revive = AbilitiesConfiguration->ReviveAbilityConfiguration;
  const int revives = LevelData->RewindsMadeAd();
  freeAvailable_ = revives < revive.freeAmount && RewardedAd->HasRewardedVideoAndNotCapped(RevivePlacement);
  // The price rises only once the free revives are used up. With freeAmount 2, defaultCost 10 and
  // increaseCost 5, it is 10 for 0 to 2 revives made, 15 for 3 and 20 for 4.
  price_ = revive.defaultCost + std::max(0, revives - revive.freeAmount) * revive.increaseCost;
  priceString_ = L10n::Localize("idContinueCost", price_);
  WindowViewModel& viewModel = Model();
  viewModel.SetProperty("FreeAvailable", freeAvailable_);
  viewModel.SetProperty("Price", std::int64_t{price_});
  viewModel.SetProperty("PriceString", priceString_);

  const Handle<LastChanceWindow> self(this);
  // The start time is read once here and handed to the routine, so the time left follows the clock
  // and not the number of updates.
  Coroutines->StartCoroutine(GetLifetime().Watch(), LastChanceCountdown::Run(self, Clock->Time()));
  Coroutines->StartCoroutine(GetLifetime().Watch(), LastChanceCountdown::ShowSkipLater(self, skipButtonActiveTime));
}

bool LastChanceWindow::ShowTimeLeft(double start) {
  const double now = Clock->Time();
  const double end = start + duration;
  if (now >= end) return false;
  // With a duration of 10 and 2.5 seconds gone, the ring is at 0.75 and the label rounds 7.5 up to
  // 8. Rounding up keeps "1" showing until the end; CountdownOver writes the "0".
  if (Image* ring = timer.Get()) ring->SetFillAmount(static_cast<float>(1.0 - (now - start) / duration));
  if (mg::Text* label = timerText.Get()) label->SetText(std::to_string(static_cast<int>(std::ceil(end - now))));
  return true;
}

void LastChanceWindow::CountdownOver() {
  if (Image* ring = timer.Get()) ring->SetFillAmount(0);
  if (mg::Text* label = timerText.Get()) label->SetText("0");
  // After an ad has started or the shop was opened, the window stays at zero and waits for an
  // answer.
  if (!isWatchingAd_) Skip();
}

void LastChanceWindow::ShowSkipButton() {
  if (GameObject* button = skipButton.Get()) button->SetActive(true);
}

void LastChanceWindow::Decide(bool revive) {
  if (decided_ || IsClosing()) return;
  // Set before the dispatch, so a listener that calls back into the window cannot send a second
  // decision.
  decided_ = true;
  LastChanceDecisionSignal->Dispatch(revive);
  Close();
}

void LastChanceWindow::Skip() { Decide(false); }

void LastChanceWindow::Continue() { Decide(true); }

// The countdown routine goes on; this only holds back the decline at zero, and nothing in the
// class clears the flag again.
void LastChanceWindow::StopTimer() { isWatchingAd_ = true; }

void LastChanceWindow::OnAdWatched(AdWatchResult result) { Decide(result == AdWatchResult::Watched); }

void LastChanceWindow::TryBuy() {
  // Checked here as well as in Decide, since otherwise a late press would spend the gems before
  // Decide ignored it.
  if (decided_ || IsClosing()) return;
  const Money price(Stars::Instance(), Amount(price_));
  if (Wallet->CanSpend(price)) {
    Wallet->Spend(price, "Revive");
    Decide(true);
    return;
  }
  // The shop opens above the window, which then waits for the player's next press.
  isWatchingAd_ = true;
  BuyMoreCurrency->Dispatch(&Stars::Instance());
}

}  // namespace mg

namespace mg {

void LastChanceWindow::WatchAdForRevive() {
  // adRequested_ is never reset, as any result of the ad decides and closes the window.
  if (decided_ || IsClosing() || adRequested_ || !freeAvailable_) return;
  adRequested_ = true;
  StopTimer();
  Forget(LastChanceCountdown::WatchAd(Handle<LastChanceWindow>(this), &RewardedAd.Get()));
}

}  // namespace mg
