/*
 * Enters the shop's window classes in the component registry, each under a literal name kept equal
 * to its class.
 */
#include "ui/shop/ShopWindows.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/shop/GemsShopWindow.h"
#include "ui/shop/NotVerifiedIAPWindow.h"

namespace mg {

void RegisterShopWindows() {
  ComponentRegistry::Register<GemsShopWindow>("GemsShopWindow");
  ComponentRegistry::Register<NotVerifiedIAPWindow>("NotVerifiedIAPWindow");
}

}  // namespace mg
