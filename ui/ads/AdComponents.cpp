/*
 * Ties the type names found in layout data to the three ad component classes; a layout naming one
 * of them needs this registration to have run first.
 */
#include "ui/ads/AdComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/ads/AdButtonView.h"
#include "ui/ads/AdRewardWaiterWindow.h"
#include "ui/ads/CheckConnectionWindow.h"

namespace mg {

void RegisterAdComponents() {
  ComponentRegistry::Register<AdButtonView>("AdButtonView");
  ComponentRegistry::Register<AdRewardWaiterWindow>("AdRewardWaiterWindow");
  ComponentRegistry::Register<CheckConnectionWindow>("CheckConnectionWindow");
}

}  // namespace mg
