#include "core/windows/WindowComponents.h"

#include "core/windows/AppNeedInternetWindow.h"
#include "core/windows/BottomUpFader.h"
#include "core/windows/BumpCrossFader.h"
#include "core/windows/CancelButtonHandler.h"
#include "core/windows/ConnectionLostWindow.h"
#include "core/windows/DefaultFader.h"
#include "core/windows/ExitWindow.h"
#include "core/windows/InfoPopUp.h"
#include "core/windows/ProfileWindow.h"
#include "core/windows/RightLeftFader.h"
#include "core/windows/SideMenuWindow.h"
#include "core/windows/UiBackground.h"
#include "core/windows/UiRoot.h"
#include "core/windows/UpdateAvailableWindow.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiComponents.h"

namespace mg {

void RegisterWindowComponents() {
  RegisterUiComponents();
  ComponentRegistry::Register<UiRoot>("UiRoot");
  ComponentRegistry::Register<UiBackground>("UiBackground");
  ComponentRegistry::Register<DefaultFader>("DefaultFader");
  ComponentRegistry::Register<BottomUpFader>("BottomUpFader");
  ComponentRegistry::Register<RightLeftFader>("RightLeftFader");
  ComponentRegistry::Register<BumpCrossFader>("BumpCrossFader");
  ComponentRegistry::Register<CancelButtonHandler>("CancelButtonHandler");
  ComponentRegistry::Register<ExitWindow>("ExitWindow");
  ComponentRegistry::Register<InfoPopUp>("InfoPopUp");
  ComponentRegistry::Register<UpdateAvailableWindow>("UpdateAvailableWindow");
  ComponentRegistry::Register<AppNeedInternetWindow>("AppNeedInternetWindow");
  ComponentRegistry::Register<ConnectionLostWindow>("ConnectionLostWindow");
  ComponentRegistry::Register<ProfileWindow>("ProfileWindow");
  ComponentRegistry::Register<SideMenuWindow>("SideMenuWindow");
  ComponentRegistry::Register<ProfileWindowOpener>("ProfileWindowOpener");
  ComponentRegistry::Register<SideMenuWindowOpener>("SideMenuWindowOpener");
}

}  // namespace mg
