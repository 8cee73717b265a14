/*
 * Offers the count-down provider as a fallback and registers its window and banner classes by
 * name.
 */
#include "services/ads/FakeAdInstaller.h"

#include "platform/scene/ComponentRegistry.h"
#include "services/ads/FakeAdProvider.h"
#include "services/ads/FakeBannerPanel.h"
#include "services/ads/FakeAdWindow.h"

namespace mg {

void FakeAdInstaller::InstallBindings() {
  Injector& binder = InjectionBinder();
  // Sees only bindings made so far, so another provider's module must run first.
  if (binder.IsBound<IAdProvider>()) return;
  binder.Bind<IAdProvider>().ToSingle<FakeAdProvider>();
}

void RegisterFakeAdComponents() {
  ComponentRegistry::Register<FakeAdWindow>("FakeAdWindow");
  ComponentRegistry::Register<FakeBannerPanel>("FakeBannerPanel");
}

}  // namespace mg
