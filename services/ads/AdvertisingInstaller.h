#pragma once
// The ads module: the advertiser, the ad signals, the pacing and banner configuration, the ad
// disabler and its save record "Ads". The ad provider comes from its own module. The
// initializer starts the advertiser and prepares the disabler with the other logic
// components, which gives it its part of the save.
#include <memory>
#include <string>

#include "core/installers/AddonInstaller.h"
#include "core/installers/ILogicComponentInitializer.h"
#include "platform/di/Inject.h"
#include "services/ads/AdDisabler.h"
#include "services/ads/Advertiser.h"

namespace mg {

class AdvertisingInitializer final : public ILogicComponentInitializer {
  Inject<mg::Advertiser> Advertiser;
  Inject<mg::AdDisabler> AdDisabler;
  MG_INJECT(Advertiser, AdDisabler)

 public:
  /// Initialises the advertiser (once per process), then prepares the disabler.
  void Prepare() override;
};

class AdvertisingInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Core.Advertising";

  std::string Name() const override { return ModuleName; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override;

 protected:
  /// IAdvertiser (and Advertiser); the ten ad signals; InterstitialConfig and BannerConfig for
  /// configuration filling; ITimeProvider; IAdDisabler (and AdDisabler); the "Ads" record.
  void InstallBindings() override;
};

}  // namespace mg
