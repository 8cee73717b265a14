#pragma once
#include <string>

namespace mg {

/// The game key and secret the analytics service is started with.
class IGameAnalyticsKeysProvider {
 public:
  virtual ~IGameAnalyticsKeysProvider() = default;
  virtual std::string GameAnalyticsGameKey() const = 0;
  virtual std::string GameAnalyticsGameSecret() const = 0;
};

}  // namespace mg
