#pragma once
// A list of amounts of money, one view model each (the layout's list view shows them).
#include <memory>
#include <string>
#include <vector>

#include "core/contracts/Money.h"
#include "platform/scene/Component.h"
#include "services/economy/CurrencyViewModel.h"

namespace mg {

class IRewarder;

class CurrenciesList : public Component {
 public:
  std::vector<std::shared_ptr<CurrencyViewModel>> Currencies;

  /// One refreshed view model per money, in order, in place of the old ones.
  void UpdateWith(const std::vector<Money>& moneys);
  /// Gives every entry, in order.
  void GiveAllCurrencies(IRewarder& rewarder, const std::string& info);
};

}  // namespace mg
