#pragma once
// The token-counting attribution service's module: its platform joins the hub at install,
// with the account's tokens from AdjustPlatformSettings. Nothing starts the service itself.
#include <memory>
#include <string>

#include "core/installers/AddonInstaller.h"

namespace mg {

class AnalyticsAdjustPlatformInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Nymora.Analytics.AdjustPlatform";
  std::string Name() const override { return ModuleName; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override { return nullptr; }

  /// Registers an AdjustPlatform over the bound IAdjust with the bound registry. The settings
  /// holder is bound here when nobody bound it; a missing asset is logged and leaves the
  /// platform without tokens, so it counts nothing.
  static void InstallBindings(Injector& injector);

 protected:
  void InstallBindings() override { InstallBindings(InjectionBinder()); }
};

}  // namespace mg
