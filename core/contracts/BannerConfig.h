#pragma once
#include "platform/reflect/Field.h"

namespace mg {

/// Remote key "banner_Global".
struct GlobalBannerConfig {
  /// Whether the game uses the banner at all.
  bool BannerEnabled = false;

  static auto Describe() { return Fields(Field("BannerEnabled", &GlobalBannerConfig::BannerEnabled)); }
};

/// Whether the banner is used: every caller of ShowBanner checks it first (the advertiser
/// does not).
class BannerConfig {
 public:
  GlobalBannerConfig General;

  static auto Describe() { return Fields(Field("General", &BannerConfig::General).ConfigKey("banner_Global")); }
};

}  // namespace mg
