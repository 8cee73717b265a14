/*
 * Binds the options list, then puts the time scale into it when the game scene starts.
 */
#ifndef NDEBUG
#include "core/kits/debugpanel/DebugPanelInstaller.h"

#include <algorithm>

#include "core/kits/debugpanel/RuntimeOptions.h"

namespace mg {

void DebugPanelInstaller::InstallBindings() { InjectionBinder().Bind<IRuntimeOptions>().ToSingle<RuntimeOptions>(); }

void DebugPanelInstaller::Initializer::Prepare() {
  // Prepare runs at every start of the game scene: one option is enough.
  const auto& options = RuntimeOptions->Options();
  if (std::any_of(options.begin(), options.end(), [](const auto& o) { return o->Name == "Time Scale"; })) return;
  auto option = std::make_shared<RuntimeOption>();
  option->Min = 0;
  option->Max = 2;
  option->Name = "Time Scale";
  option->Default = 1;
  IClock* clock = Clock.Pointer();
  option->OnValueChanged = [clock](float value) { clock->SetTimeScale(value); };
  // Added last, when all fields are set: RuntimeOptions initialises the option at once, which
  // reads its name, range and default and calls the callback.
  RuntimeOptions->AddOption(option);
}

}  // namespace mg
#endif
