#include "services/rewards/compensation/SaveConversionCompensatorInstaller.h"

#include "services/saves/SaveInjector.h"

namespace mg {

void SaveConversionCompensatorInstaller::InstallBindings() {
  InjectionBinder().Bind<ISaveConversionCompensator, SaveConversionCompensator>().ToSingle<SaveConversionCompensator>();
  static const bool registered = (SaveInjector::Register<SaveConversionCompensationData>(), true);
  (void)registered;
}

}  // namespace mg
