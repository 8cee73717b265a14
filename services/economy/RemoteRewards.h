#pragma once
// Rewards granted from outside the game (a support gift, a compensation), with a message.
#include <memory>
#include <string>
#include <vector>

#include "core/contracts/CurrencyReward.h"

namespace mg {

struct RemoteRewards {
  std::vector<std::shared_ptr<CurrencyReward>> Currencies;
  std::string Message;
};

}  // namespace mg
