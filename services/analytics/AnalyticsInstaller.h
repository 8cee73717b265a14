#pragma once
// The analytics module: one hub, bound as the event sender and as the platform registry.
#include <memory>
#include <string>

#include "core/installers/AddonInstaller.h"

namespace mg {

class AnalyticsInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Nymora.Analytics";
  std::string Name() const override { return ModuleName; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override { return nullptr; }

  /// Binds one Analytics as IAnalytics, IAnalyticsEventTracker and IAnalyticsPlatformRegistry.
  static void InstallBindings(Injector& injector);

 protected:
  void InstallBindings() override { InstallBindings(InjectionBinder()); }
};

}  // namespace mg
