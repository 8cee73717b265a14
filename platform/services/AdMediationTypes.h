#pragma once
// What the ad mediation service says about an ad, an error and itself.
#include <string>

namespace mg {

/// The service's information about one ad.
struct AdInfo {
  std::string AdUnitIdentifier;
  std::string NetworkName;
  /// US dollars; may be 0, and a faulty network may report a negative value.
  double Revenue = 0;
  std::string CreativeIdentifier;
  std::string Placement;
  std::string NetworkPlacement;
  /// "INTER", "REWARDED" or "BANNER".
  std::string AdFormat;
};

/// Why a load or a display failed.
struct AdErrorInfo {
  int Code = 0;
  std::string Message;
};

/// What a rewarded ad grants (the service's own reward; the game grants its own).
struct AdReward {
  std::string Label;
  int Amount = 0;
};

/// The service's configuration, known once it is initialised.
struct AdSdkConfiguration {
  /// Two letters; read at each revenue report.
  std::string CountryCode;
  /// 1 where the privacy-consent rules of the GDPR region apply, else 0.
  int ConsentGeography = 0;
};

enum class AdBannerPosition { BottomCenter };

/// A colour, each channel 0 to 1.
struct AdColor {
  float r = 1, g = 1, b = 1, a = 1;
};

}  // namespace mg
