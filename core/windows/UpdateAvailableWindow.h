#pragma once
// Tells the player a newer version is out (template "UI/UpdateAvailableWindow").
#include "core/device/IStoreOpener.h"
#include "core/windows/Window.h"

namespace mg {

/// Its button (command "OpenStore") opens the store page.
class UpdateAvailableWindow : public Window<> {
 public:
  Inject<IStoreOpener> StoreOpener;
  void OpenStore() { StoreOpener->OpenStore(); }

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override {
    viewModel.RegisterCommand("OpenStore", [this] { OpenStore(); });
  }
  MG_INJECT_DERIVED(Window<>, StoreOpener)
};

}  // namespace mg
