/*
 * Builds the inline sprite tag and the text for money, and looks up a currency's icon.
 */
#include "services/economy/MoneyVmExtensions.h"

#include "core/contracts/Currencies.h"
#include "core/icons/Icons.h"
#include "services/economy/WalletIcons.h"

namespace mg::MoneyVmExtensions {

std::string EncodedIcon(const Money& money) {
  // Compares addresses, not names: only the shared Stars instance gets sprite 1.
  const bool gems = &money.Type() == &Stars::Instance();
  return std::string("<sprite=") + (gems ? "1" : "4") + ">";
}

std::string AsText(const Money& money, bool insertLineBreak) {
  return EncodedIcon(money) + (insertLineBreak ? "\n" : "") + money.GetAmount().ToString();
}

std::string IconOf(const ICurrencyType& currency) {
  const WalletIcons* icons = Icons::Get<WalletIcons>();
  return icons ? icons->TryIconByType(currency) : std::string();
}

}  // namespace mg::MoneyVmExtensions
