#pragma once
// Shows the banner when the configuration uses it. No signal is bound to it in this game:
// the game manager and the windows show the banner themselves.
#include "core/contracts/BannerConfig.h"
#include "platform/signals/Command.h"
#include "services/ads/Advertiser.h"

namespace mg {

class InitializeBannerAdsCommand : public Command {
  Inject<mg::Advertiser> Advertiser;
  Inject<mg::BannerConfig> BannerConfig;
  MG_INJECT(Advertiser, BannerConfig)

 public:
  void Execute() override {
    if (BannerConfig->General.BannerEnabled) Advertiser->ShowBanner();
  }
};

}  // namespace mg
