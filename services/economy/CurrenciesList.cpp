#include "services/economy/CurrenciesList.h"

namespace mg {

void CurrenciesList::UpdateWith(const std::vector<Money>& moneys) {
  Currencies.clear();
  for (const Money& money : moneys) Currencies.push_back(std::make_shared<CurrencyViewModel>(money));
}

void CurrenciesList::GiveAllCurrencies(IRewarder& rewarder, const std::string& info) {
  for (const auto& entry : Currencies) entry->Give(rewarder, info);
}

}  // namespace mg
