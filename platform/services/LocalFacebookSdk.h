#pragma once
// The social network SDK's local stand-in: Init completes on the main thread's next pass (or
// never, or without initialising, as configured); app events and the app activation become
// lines of "analytics/facebook.jsonl". No one is signed in unless configured.
#include <optional>
#include <string>

#include "platform/services/IFacebookSdk.h"
#include "platform/services/ServiceEventLog.h"

namespace mg {

struct LocalFacebookSdkOptions {
  enum class InitOutcome { Completes, Fails, Never };
  InitOutcome init = InitOutcome::Completes;
  /// The signed-in user, if any.
  std::optional<std::string> accessTokenUserId;
};

class LocalFacebookSdk final : public IFacebookSdk {
 public:
  static constexpr const char* FileName = "facebook.jsonl";
  /// The event name the SDK itself logs when the app is activated.
  static constexpr const char* ActivateAppEvent = "fb_mobile_activate_app";

  using Options = LocalFacebookSdkOptions;
  using InitOutcome = LocalFacebookSdkOptions::InitOutcome;

  LocalFacebookSdk(IFileStorage& storage, ServiceEventLog::Clock utcNow, ServicePost post, Options options = {})
      : log_(storage, std::move(utcNow), FileName), post_(std::move(post)), options_(std::move(options)) {}

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete) override;
  void ActivateApp() override;
  std::optional<FacebookAccessToken> CurrentAccessToken() const override;
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                   const FacebookParameters& parameters) override;

 private:
  ServiceEventLog log_;
  ServicePost post_;
  Options options_;
  bool initialized_ = false;
};

}  // namespace mg
