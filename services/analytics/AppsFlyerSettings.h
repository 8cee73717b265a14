#pragma once
// The game's account with the conversion attribution service: the designer's asset at the
// resource path "AppsFlyerSettings". The developer key is an account key: never logged.
#include <optional>
#include <string>

#include "platform/reflect/Field.h"
#include "platform/scene/Resources.h"

namespace mg {

struct AppsFlyerSettings {
  static constexpr const char* Path = "AppsFlyerSettings";

  bool IsDebugLog = false;
  std::string AppsFlyerDeveloperKey;
  std::string IosAppId;

  /// True when there is a developer key.
  bool Validate() const { return !AppsFlyerDeveloperKey.empty(); }

  /// The asset, or none (logged) when it is missing or not a JSON object.
  static std::optional<AppsFlyerSettings> Load(const Resources& resources);

  static auto Describe() {
    return Fields(Field("IsDebugLog", &AppsFlyerSettings::IsDebugLog),
                  Field("AppsFlyerDeveloperKey", &AppsFlyerSettings::AppsFlyerDeveloperKey),
                  Field("IosAppId", &AppsFlyerSettings::IosAppId));
  }
};

}  // namespace mg
