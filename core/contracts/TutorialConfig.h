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

/// The tutorial's remote configuration.
class TutorialConfig {
 public:
  PlaceHintConfig PlaceHint;

  static auto Describe() { return Fields(Field("PlaceHint", &TutorialConfig::PlaceHint).ConfigKey("place_hint")); }
};

}  // namespace mg
