#pragma once
#include "core/contracts/CurrencyType.h"
#include "platform/signals/Signal.h"

namespace mg {

/// The player wants more of a currency (the gems shop opens).
class BuyMoreCurrency : public Signal<const ICurrencyType*> {};

}  // namespace mg
