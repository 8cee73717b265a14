#pragma once
// The application core's own windows (each template is "UI/" + its class name).
#include "core/platform/IStoreOpener.h"
#include "core/windows/Window.h"
#include "core/windows/WindowOpener.h"

namespace mg {

/// Tells the player a newer version is out; its button (command "OpenStore") opens the store page.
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

/// A pop-up asking for an internet connection.
class AppNeedInternetWindow : public Window<> {
 public:
  bool IsPopup() const override { return true; }
};

class ConnectionLostWindow : public Window<> {};

class ProfileWindow : public Window<> {};

/// A side menu over a see-through backdrop: a tap beside it, or any other window starting to
/// open, closes it.
class SideMenuWindow : public Window<> {
 public:
  bool TransparentBack() const override { return true; }
  bool CloseOnBackgroundClick() const override { return true; }
  void BeforeClosing() override;

 protected:
  void ViewStart() override;

 private:
  void OnWindowOpening(Window<>*) { Close(); }
};

class ProfileWindowOpener : public WindowOpener<ProfileWindow> {};
class SideMenuWindowOpener : public WindowOpener<SideMenuWindow> {};

}  // namespace mg
