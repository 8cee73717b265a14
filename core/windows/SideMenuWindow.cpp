#include "core/windows/SideMenuWindow.h"

namespace mg {

void SideMenuWindow::ViewStart() {
  // Subscribed once shown, so the menu's own opening does not close it.
  WindowOpening->AddListener(*this, "closeSideMenu", [this](Window<>*) { Close(); });
}

void SideMenuWindow::BeforeClosing() { WindowOpening->RemoveListener(*this, "closeSideMenu"); }

}  // namespace mg
