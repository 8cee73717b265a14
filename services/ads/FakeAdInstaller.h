#pragma once
// The count-down provider's module: binds IAdProvider to one FakeAdProvider only when no
// provider is bound yet. The game installs the mediation provider instead.
#include <memory>
#include <string>

#include "core/installers/AddonInstaller.h"

namespace mg {

class FakeAdInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Nymora.Advertising.FakeAds";

  std::string Name() const override { return ModuleName; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override { return nullptr; }

 protected:
  void InstallBindings() override;
};

/// Registers the count-down window and the banner panel for their templates.
void RegisterFakeAdComponents();

}  // namespace mg
