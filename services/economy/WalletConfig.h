#pragma once
// The starting balances of a new player, from the configuration key "wallet_defaults":
// {"currencies": {"Stars": 50, ...}}.
#include <string>
#include <utility>
#include <vector>

#include "platform/reflect/Field.h"
#include "platform/reflect/Json.h"

namespace mg {

class Resources;

struct WalletDefaults {
  /// Currency name to starting balance, in the order given.
  Json currencies = Json::object();
  static auto Describe() { return Fields(Field("currencies", &WalletDefaults::currencies)); }

  /// The (name, balance) pairs in order; entries whose balance is not an integer are logged and skipped.
  std::vector<std::pair<std::string, int>> Currencies() const;
};

struct WalletConfig {
  WalletDefaults Defaults;
  static auto Describe() { return Fields(Field("Defaults", &WalletConfig::Defaults).ConfigKey("wallet_defaults")); }

  /// The configuration of the packaged default "Configs/wallet_defaults" of `resources` (empty
  /// when it is missing).
  static WalletConfig FromResources(const Resources& resources);
};

}  // namespace mg
