#pragma once
// Base of every module installer:
//
//   class WalletInstaller : public AddonInstaller {
//    public:
//     std::string Name() const override { return "Core.Wallet"; }
//     std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override { return std::make_shared<WalletInitializer>(); }
//    protected:
//     void InstallBindings() override { RegisterObjectToConfigure<WalletConfig>(); ... }
//   };
#include <memory>
#include <string>

#include "core/config/IConfigurableProvider.h"
#include "core/installers/DebugAction.h"
#include "core/installers/HotKeyActionsHolder.h"
#include "core/installers/IAddonInstaller.h"
#include "platform/di/Inject.h"

namespace mg {

class AddonInstaller : public IAddonInstaller, public IContextInstaller {
 public:
  IContextInstaller& ContextInstaller() override { return *this; }
  mg::Priority Priority() const override { return Priority::Simple; }
  /// Stores the binders, runs the module's own bindings, then hands its debug actions
  /// to the holder (debug builds only). Exceptions leave the call; the context logs them.
  void ExecuteAfterBind(Injector& injectionBinder, CommandBinder& commandBinder) override;

 protected:
  /// The module's own bindings (the binders are set when it runs).
  virtual void InstallBindings() {}
  /// The module's debug actions; none unless overridden.
  virtual DebugActions ProvideHotKeys() { return {}; }

  /// Makes a T, binds T to it cross-context, injects it and lists it for configuration filling.
  template <typename T>
  std::shared_ptr<T> RegisterObjectToConfigure() {
    static_assert(std::is_default_constructible_v<T>, "a configured object needs a parameterless constructor");
    auto object = std::make_shared<T>();
    InjectionBinder().Bind<T>().CrossContext().ToValue(object);
    InjectionBinder().Inject(*object);
    ConfigurableProviderRef->AddObjectToConfigure(Configurable::Of(object));
    return object;
  }

  Injector& InjectionBinder() const;
  mg::CommandBinder& CommandBinder() const;

  Inject<IConfigurableProvider> ConfigurableProviderRef;
  Inject<HotKeyActionsHolder> HotKeyActionsHolderRef;
  MG_INJECT(ConfigurableProviderRef, HotKeyActionsHolderRef)

 private:
  Injector* injectionBinder_ = nullptr;
  mg::CommandBinder* commandBinder_ = nullptr;
};

}  // namespace mg
