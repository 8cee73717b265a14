#pragma once
#include "platform/reflect/Field.h"

namespace mg {

/// When the place hint may open.
struct PlaceHintConfig {
  /// The hint opens only while the active mode's score is below this.
  int MaxTurnToShow = 0;
  /// Least seconds between two hints.
  float Cooldown = 0;

  static auto Describe() {
    return Fields(Field("MaxTurnToShow", &PlaceHintConfig::MaxTurnToShow), Field("Cooldown", &PlaceHintConfig::Cooldown));
  }
};

/// When the rate-us prompt may open.
struct RateUsConfig {
  /// The first boss defeated at or past this Endless wave opens the prompt (once per installation).
  int Turn = 0;

  static auto Describe() { return Fields(Field("Turn", &RateUsConfig::Turn)); }
};

/// The tutorial's remote configuration.
class TutorialConfig {
 public:
  PlaceHintConfig PlaceHint;
  mg::RateUsConfig RateUsConfig;

  static auto Describe() {
    return Fields(Field("PlaceHint", &TutorialConfig::PlaceHint).ConfigKey("place_hint"),
                  Field("RateUsConfig", &TutorialConfig::RateUsConfig).ConfigKey("rate_us"));
  }
};

}  // namespace mg
