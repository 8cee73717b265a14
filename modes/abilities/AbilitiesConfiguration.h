#pragma once
// Remote configuration of the abilities. Only the revive's section is read so far (by the
// last-chance window); the other abilities add their sections here as they are built.
#include "platform/reflect/Field.h"

namespace mg {

struct ReviveAbilityConfiguration {
  /// Revives an ad may give in one run.
  int freeAmount = 1;
  /// The first gems price of a revive.
  int defaultCost = 25;
  /// What each revive beyond the free ones adds to the price.
  int increaseCost = 15;

  static auto Describe() {
    return Fields(Field("freeAmount", &ReviveAbilityConfiguration::freeAmount),
                  Field("defaultCost", &ReviveAbilityConfiguration::defaultCost),
                  Field("increaseCost", &ReviveAbilityConfiguration::increaseCost));
  }
};

class AbilitiesConfiguration {
 public:
  mg::ReviveAbilityConfiguration ReviveAbilityConfiguration;

  static auto Describe() {
    return Fields(Field("ReviveAbilityConfiguration", &AbilitiesConfiguration::ReviveAbilityConfiguration)
                      .ConfigKey("ability_revive"));
  }
};

}  // namespace mg
