#pragma once
#include <string>

namespace mg {

/// A remote reward as a service would describe it (no service of this game makes one).
struct RemoteRewardDescription {
  std::string Message;
  int Gems = 0;
  int Bucks = 0;
  int Coins = 0;
};

}  // namespace mg
