#include "core/windows/CoreWindows.h"

namespace mg {

void SideMenuWindow::ViewStart() {
  // Subscribed once shown, so the menu's own opening does not close it.
  WindowOpening->AddListener(*this, &SideMenuWindow::OnWindowOpening);
}

void SideMenuWindow::BeforeClosing() { WindowOpening->RemoveListener(*this, &SideMenuWindow::OnWindowOpening); }

}  // namespace mg
