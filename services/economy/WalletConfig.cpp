#include "services/economy/WalletConfig.h"

#include <limits>

#include "platform/log/Log.h"
#include "platform/reflect/JsonReflect.h"
#include "platform/scene/Resources.h"

namespace mg {

std::vector<std::pair<std::string, int>> WalletDefaults::Currencies() const {
  std::vector<std::pair<std::string, int>> result;
  if (!currencies.is_object()) return result;
  for (auto it = currencies.begin(); it != currencies.end(); ++it) {
    const Json& value = it.value();
    if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
        value.get<std::int64_t>() > std::numeric_limits<int>::max()) {
      LogErrorF("wallet_defaults: the balance of {} is not an integer: {}", it.key(), value.dump());
      continue;
    }
    result.emplace_back(it.key(), value.get<int>());
  }
  return result;
}

WalletConfig WalletConfig::FromResources(const Resources& resources) {
  WalletConfig config;
  auto text = resources.TryLoadText("Configs/wallet_defaults");
  if (!text) {
    LogWarning("No wallet_defaults: a new player starts with empty balances");
    return config;
  }
  ReadResult result = ReadJsonText(*text, config.Defaults);
  if (!result.Ok()) LogErrorF("wallet_defaults: {}", result.ToString());
  return config;
}

}  // namespace mg
