#include "services/economy/WalletComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "services/economy/CurrenciesList.h"
#include "services/economy/CurrencyDebugPanel.h"
#include "services/economy/CurrencyIndicator.h"
#include "services/economy/PriceIndicator.h"
#include "services/economy/RemoteRewardsWindow.h"

namespace mg {

void RegisterWalletComponents() {
  ComponentRegistry::Register<CurrencyIndicator>("CurrencyIndicator");
  ComponentRegistry::Register<PriceIndicator>("PriceIndicator");
  ComponentRegistry::Register<CurrenciesList>("CurrenciesList");
  ComponentRegistry::Register<RemoteRewardsWindow>("RemoteRewardsWindow");
#ifndef NDEBUG
  ComponentRegistry::Register<CurrencyDebugPanel>("CurrencyDebugPanel");
#endif
}

}  // namespace mg
