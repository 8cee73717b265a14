#pragma once
// "No connection": asks the player to go back online. It hides the banner while it is open;
// its button ("CloseWindow") has the reachability verifier look again and, once it has an
// answer, either opens a fresh pop-up (still offline: the player cannot leave it while
// offline) or brings the banner back when one was showing and banners are on. This pop-up
// closes in both cases.
#include <memory>

#include "board/signals/GameSignals.h"
#include "core/context/ICoroutineProvider.h"
#include "core/contracts/BannerConfig.h"
#include "core/contracts/IAdvertiser.h"
#include "core/windows/Window.h"
#include "platform/external/IReachabilityVerifier.h"
#include "ui/ads/CheckConnectionWindowOptions.h"

namespace mg {

class CheckConnectionWindow : public Window<CheckConnectionWindowOptions> {
  Inject<mg::ShowCheckConnectionWindow> ShowCheckConnectionWindow;
  Inject<IAdvertiser> Advertiser;
  Inject<mg::BannerConfig> BannerConfig;
  Inject<IReachabilityVerifier> Verifier;
  Inject<ICoroutineProvider> CoroutineProvider;
  MG_INJECT_DERIVED(Window<CheckConnectionWindowOptions>, ShowCheckConnectionWindow, Advertiser, BannerConfig, Verifier,
                    CoroutineProvider)

 public:
  std::shared_ptr<CheckConnectionWindowOptions> DefaultOptions() const override {
    return std::make_shared<CheckConnectionWindowOptions>();
  }
  bool IsPopup() const override { return true; }

  /// The button: checks the connection again; a tap while a check runs does nothing more.
  void CloseWindow();
  /// A banner was showing when the check began.
  bool HasBannerShown() const { return hasBannerShown; }
  bool IsChecking() const { return checking_; }

 protected:
  void Prepare() override;
  void SetUpViewModel(WindowViewModel& viewModel) override;

 private:
  friend struct ConnectionRecheck;
  void Settle(ReachabilityStatus status);

  bool hasBannerShown = false;
  bool checking_ = false;
};

}  // namespace mg
