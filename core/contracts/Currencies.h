#pragma once
// The game's currencies: the gems ("Stars") and the free uses of the four abilities.
#include <string>

#include "core/contracts/CurrencyType.h"

namespace mg {

#define MG_CURRENCY(ClassName, Text)                          \
  class ClassName final : public CurrencyType<ClassName> {    \
   public:                                                    \
    const std::string& Name() const override {                \
      static const std::string name = Text;                   \
      return name;                                            \
    }                                                         \
  };

/// The gems: bought, earned and spent by the player.
MG_CURRENCY(Stars, "Stars")
/// Free uses of the destroy-the-bottom-line ability.
MG_CURRENCY(FreeDestroyBottomLine, "FreeDestroyBottomLine")
/// Free uses of the freeze ability.
MG_CURRENCY(FreeFreeze, "FreeFreeze")
/// Free uses of the halve-hit-points ability.
MG_CURRENCY(FreeHalveLives, "FreeHalveLives")
/// Free uses of the add-key ability.
MG_CURRENCY(FreeKey, "FreeKey")
/// A placeholder that is never registered.
MG_CURRENCY(UnknownCurrency, "Unknown")

#undef MG_CURRENCY

}  // namespace mg
