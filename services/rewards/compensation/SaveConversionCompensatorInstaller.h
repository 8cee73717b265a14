#pragma once
// The save-conversion compensation module. The game's installer list does not include it:
// it is kept for builds that convert saves of an older game.
#include <memory>
#include <string>

#include "core/installers/AddonInstaller.h"
#include "core/installers/ILogicComponentInitializer.h"
#include "platform/di/Inject.h"
#include "services/rewards/compensation/SaveConversionCompensator.h"

namespace mg {

class SaveConversionCompensatorInitializer final : public ILogicComponentInitializer {
  Inject<SaveConversionCompensator> compensator;
  MG_INJECT(compensator)

 public:
  void Prepare() override { compensator->Prepare(); }
};

class SaveConversionCompensatorInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Core.SaveConversionCompensator";
  std::string Name() const override { return ModuleName; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override {
    return std::make_shared<SaveConversionCompensatorInitializer>();
  }

 protected:
  /// ISaveConversionCompensator (and the compensator) to one SaveConversionCompensator; the
  /// "ConversionCompensation" save record.
  void InstallBindings() override;
};

}  // namespace mg
