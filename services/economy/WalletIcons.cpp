#include "services/economy/WalletIcons.h"

#include <stdexcept>

namespace mg {

const std::string& WalletIcons::IconByType(const ICurrencyType& currency) const {
  for (const TypedIcon& entry : Icons)
    if (entry.Type == currency.Name()) return entry.Icon;
  throw std::out_of_range("WalletIcons has no icon for the currency " + std::string(currency.Name()));
}

std::string WalletIcons::TryIconByType(const ICurrencyType& currency) const {
  for (const TypedIcon& entry : Icons)
    if (entry.Type == currency.Name()) return entry.Icon;
  return {};
}

}  // namespace mg
