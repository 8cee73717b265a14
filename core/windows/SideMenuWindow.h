#pragma once
// The side menu (template "UI/SideMenuWindow") and the button component that opens it.
#include "core/windows/Window.h"
#include "core/windows/WindowOpener.h"

namespace mg {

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

class SideMenuWindowOpener : public WindowOpener<SideMenuWindow> {};

}  // namespace mg
