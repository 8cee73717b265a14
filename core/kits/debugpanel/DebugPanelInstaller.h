#pragma once
// The debug panel's module (debug builds only; a release build installs the plain stand-in in
// its slot): binds the runtime options, and its start hook offers the game's time scale.
#ifndef NDEBUG
#include <memory>
#include <string>

#include "core/installers/AddonInstaller.h"
#include "core/installers/ILogicComponentInitializer.h"
#include "core/kits/debugpanel/IRuntimeOptions.h"
#include "platform/time/IClock.h"

namespace mg {

class DebugPanelInstaller : public AddonInstaller {
 public:
  class Initializer : public ILogicComponentInitializer {
    Inject<IRuntimeOptions> RuntimeOptions;
    Inject<IClock> Clock;
    MG_INJECT(RuntimeOptions, Clock)

   public:
    /// Adds "Time Scale" (0 to 2, default 1), which sets the game clock's scale.
    void Prepare() override;
  };

  std::string Name() const override { return "Nymora.DebugPanel"; }
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override { return std::make_shared<Initializer>(); }

 protected:
  void InstallBindings() override;
};

}  // namespace mg
#endif
