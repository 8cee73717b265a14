#pragma once
// The social network's SDK: its start and its app events. Callbacks arrive on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mg {

/// An app event's parameter values, as the SDK takes them.
using FacebookValue = std::variant<std::int32_t, std::int64_t, float, double, std::string, bool>;
using FacebookParameters = std::vector<std::pair<std::string, FacebookValue>>;

/// The signed-in user's token.
struct FacebookAccessToken {
  std::string UserId;
};

class IFacebookSdk {
 public:
  virtual ~IFacebookSdk() = default;
  virtual bool IsInitialized() const = 0;
  /// Starts the SDK; `onInitComplete` runs on a later update, when the start has ended
  /// (successfully or not: ask IsInitialized()).
  virtual void Init(std::function<void()> onInitComplete) = 0;
  /// Reports that the app was opened.
  virtual void ActivateApp() = 0;
  /// The current user's token, when someone is signed in.
  virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
  /// One app event: its name, an optional value to sum, and its parameters.
  virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                           const FacebookParameters& parameters) = 0;
};

}  // namespace mg
