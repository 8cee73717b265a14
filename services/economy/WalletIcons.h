#pragma once
// The designer's picture of each currency ("UI/Icons/WalletIcons"), used wherever a currency
// is shown: counters, flying icons, reward lists.
#include <string>
#include <vector>

#include "core/contracts/ICurrencyType.h"
#include "platform/reflect/Field.h"

namespace mg {

struct TypedIcon {
  /// A currency name ("Stars", "FreeKey", ...).
  std::string Type;
  /// An image resource path.
  std::string Icon;
  friend bool operator==(const TypedIcon&, const TypedIcon&) = default;
  static auto Describe() { return Fields(Field("Type", &TypedIcon::Type), Field("Icon", &TypedIcon::Icon)); }
};

struct WalletIcons {
  std::vector<TypedIcon> Icons;

  /// The icon of the first entry naming the currency; std::out_of_range when none does.
  const std::string& IconByType(const ICurrencyType& currency) const;
  /// As IconByType, or empty when no entry names it (a view that can draw a plain shape).
  std::string TryIconByType(const ICurrencyType& currency) const;

  static auto Describe() { return Fields(Field("Icons", &WalletIcons::Icons)); }
};

}  // namespace mg
