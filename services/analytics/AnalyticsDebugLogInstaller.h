#pragma once
// A module that writes every analytics event to the host log. The game does not install it;
// a developer may put it in the composition while watching events.
#include <memory>
#include <string>

#include "core/installers/AddonInstaller.h"

namespace mg {

class AnalyticsDebugLogInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Nymora.Analytics.DebugLogPlatform";
  std::string Name() const override { return ModuleName; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override { return nullptr; }
  /// Registers a new DebugLogAnalyticsPlatform with the bound registry.
  static void InstallBindings(Injector& injector);

 protected:
  void InstallBindings() override { InstallBindings(InjectionBinder()); }
};

}  // namespace mg
