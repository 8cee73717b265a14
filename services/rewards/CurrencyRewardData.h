#pragma once
// A pending currency reward as the save holds it.
#include <optional>
#include <string>

#include "platform/reflect/Field.h"
#include "services/rewards/RewardData.h"

namespace mg {

class CurrencyRewardData : public RewardData {
 public:
  /// The "$type" tag saves carry for this record; kept as older saves have it.
  static constexpr const char* TypeTag = "Korvix.Shared.Wallet.Currencies.Rewards.CurrencyRewardData, Ostra.Wallet";

  std::string currencyType;
  double currencyAmount = 0;
  std::optional<std::string> SpendingInfo;

  static auto Describe() {
    return Fields(Field("currencyType", &CurrencyRewardData::currencyType),
                  Field("currencyAmount", &CurrencyRewardData::currencyAmount),
                  Field("SpendingInfo", &CurrencyRewardData::SpendingInfo));
  }

  /// Registers the record with the process-wide type list; idempotent.
  static void RegisterType();
};

}  // namespace mg
