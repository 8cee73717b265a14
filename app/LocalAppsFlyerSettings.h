#pragma once
// What the desktop's stand-in for the conversion attribution service reports, set in
// resources/Settings/LocalAppsFlyerSettingsData.json: the conversion data of this install
// (organic unless a designer tries a campaign) or a failure to deliver it.
#include <string>

#include "core/settings/SettingsAssetHolder.h"
#include "platform/reflect/Field.h"

namespace mg {

struct LocalAppsFlyerSettingsData {
  /// A JSON object as the service sends it; "is_first_launch" is set by the stand-in.
  Json ConversionData = Json::object({{"af_status", "Organic"}});
  /// When not empty, the data is not delivered and the listener gets this error instead.
  std::string Failure;

  static auto Describe() {
    return Fields(Field("ConversionData", &LocalAppsFlyerSettingsData::ConversionData),
                  Field("Failure", &LocalAppsFlyerSettingsData::Failure));
  }
};

class LocalAppsFlyerSettings : public InspectorSettings<LocalAppsFlyerSettingsData> {};

}  // namespace mg
