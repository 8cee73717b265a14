#pragma once
// Text forms of money for rich texts: an inline sprite of the text sprite sheet, then the amount.
#include <string>

#include "core/contracts/Money.h"

namespace mg::MoneyVmExtensions {

/// "<sprite=1>" for gems, "<sprite=4>" for any other currency.
std::string EncodedIcon(const Money& money);
/// The encoded icon, a line feed when asked, and the amount's short form.
std::string AsText(const Money& money, bool insertLineBreak);
/// The icon of the money's currency from the registered WalletIcons; empty when there is none.
std::string IconOf(const ICurrencyType& currency);

}  // namespace mg::MoneyVmExtensions
