#include "platform/services/LocalFacebookSdk.h"

namespace mg {

void LocalFacebookSdk::Init(std::function<void()> onInitComplete) {
  if (options_.init == InitOutcome::Never) return;
  post_([this, onInitComplete = std::move(onInitComplete)] {
    initialized_ = options_.init == InitOutcome::Completes;
    if (onInitComplete) onInitComplete();
  });
}

void LocalFacebookSdk::ActivateApp() { log_.Write(ActivateAppEvent); }

std::optional<FacebookAccessToken> LocalFacebookSdk::CurrentAccessToken() const {
  if (!options_.accessTokenUserId) return std::nullopt;
  return FacebookAccessToken{*options_.accessTokenUserId};
}

void LocalFacebookSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                   const FacebookParameters& parameters) {
  Json params = Json::object();
  for (const auto& [key, value] : parameters) std::visit([&](const auto& v) { params[key] = v; }, value);
  if (valueToSum) params["_valueToSum"] = *valueToSum;
  log_.Write(name, std::move(params));
}

}  // namespace mg
