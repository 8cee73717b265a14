#pragma once
// The ad provider's module: IAdProvider to a new ApplovinMaxAdProvider per injection (the
// advertiser is its one user), its account settings, and, until the analytics module binds
// its own, revenue reports written to the log. The ad mediation service itself is bound by
// the composition that picks it.
#include <memory>
#include <string>

#include "core/installers/AddonInstaller.h"

namespace mg {

class ApplovinMaxAdsInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Nymora.Advertisement.ApplovinMax";

  std::string Name() const override { return ModuleName; }
  /// None: the advertiser starts the provider.
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override { return nullptr; }

 protected:
  void InstallBindings() override;
};

}  // namespace mg
