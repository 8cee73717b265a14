#pragma once
#include "platform/reflect/Field.h"

namespace mg {

/// The interstitial pacing of remote key "interstitial_Global".
struct GlobalInterstitialConfig {
  /// Read from the configuration; nothing consults it.
  bool InterstitialEnabled = true;
  /// Least seconds from the end of one ad to the next interstitial.
  float InterstitialGlobalCD = 0;
  /// The session number from which ads may be shown (the first session is 1).
  int InterstitialSessionStart = 0;

  static auto Describe() {
    return Fields(Field("InterstitialEnabled", &GlobalInterstitialConfig::InterstitialEnabled),
                  Field("InterstitialGlobalCD", &GlobalInterstitialConfig::InterstitialGlobalCD),
                  Field("InterstitialSessionStart", &GlobalInterstitialConfig::InterstitialSessionStart));
  }
};

/// The advertiser's remote configuration.
class InterstitialConfig {
 public:
  GlobalInterstitialConfig General;

  static auto Describe() {
    return Fields(Field("General", &InterstitialConfig::General).ConfigKey("interstitial_Global"));
  }
};

}  // namespace mg
