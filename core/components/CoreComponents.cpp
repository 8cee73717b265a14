#include "core/components/CoreComponents.h"

#include "core/components/AutoDestroyer.h"
#include "core/components/Bump.h"
#include "core/components/CopySize.h"
#include "core/components/EnableSwitcher.h"
#include "core/components/LockableScrollRect.h"
#include "core/components/ParticleSystemStoppedListener.h"
#include "core/components/ParticlesDestroyer.h"
#include "core/components/QuickHidingButton.h"
#include "core/components/SafeAreaScaler.h"
#include "core/components/ToggleGroupWithEvents.h"
#include "core/components/VersionIndicator.h"
#include "core/components/WanderAround.h"
#include "core/components/TemplateProxy.h"
#include "core/kits/KitComponents.h"
#include "platform/scene/ComponentRegistry.h"

namespace mg {

void RegisterCoreComponents() {
  ComponentRegistry::Register<VersionIndicator>("VersionIndicator");
  ComponentRegistry::Register<SafeAreaScaler>("SafeAreaScaler");
  ComponentRegistry::Register<AddSafeAreaYOffsetToHeight>("AddSafeAreaYOffsetToHeight");
  ComponentRegistry::Register<QuickHidingButton>("QuickHidingButton");
  ComponentRegistry::Register<EnableSwitcher>("EnableSwitcher");
  ComponentRegistry::Register<WanderAround>("WanderAround");
  ComponentRegistry::Register<CopySize>("CopySize");
  ComponentRegistry::Register<Bump>("Bump");
  ComponentRegistry::Register<ToggleGroupWithEvents>("ToggleGroupWithEvents");
  ComponentRegistry::Register<LockableScrollRect>("LockableScrollRect");
  ComponentRegistry::Register<AutoDestroyer>("AutoDestroyer");
  ComponentRegistry::Register<TemplateProxy>("TemplateProxy");
  ComponentRegistry::Register<ParticlesDestroyer>("ParticlesDestroyer");
  ComponentRegistry::Register<ParticleSystemStoppedListener>("ParticleSystemStoppedListener");
  // The kits ride along so any layout may carry them.
  RegisterKitComponents();
}

}  // namespace mg
