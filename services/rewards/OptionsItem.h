#pragma once
// The designer's look of one kind of reward's flight.
#include <string>

#include "core/contracts/RewardType.h"
#include "platform/reflect/Field.h"
#include "services/rewards/ParticlesCountType.h"
#include "services/rewards/SimpleRewardGoal.h"

namespace mg {

struct OptionsItem {
  /// The amount at which the effect is full.
  int MaxExplosionWhen = 100;
  ParticlesCountType CountType = ParticlesCountType::OneToOne;
  /// The burst's material.
  std::string Particles;
  friend bool operator==(const OptionsItem&, const OptionsItem&) = default;

  static auto Describe() {
    return Fields(Field("MaxExplosionWhen", &OptionsItem::MaxExplosionWhen),
                  Field("ParticlesCountType", &OptionsItem::CountType), Field("Particles", &OptionsItem::Particles));
  }
};

/// One reward kind's entry: its own icon too.
struct RewardOptionsItem : OptionsItem {
  RewardType Type = RewardType::Currency;
  /// Replaces the reward's own icon when set.
  std::string Icon;
  friend bool operator==(const RewardOptionsItem&, const RewardOptionsItem&) = default;

  static auto Describe() {
    return Fields(OptionsItem::Describe(), Field("Type", &RewardOptionsItem::Type),
                  Field("Icon", &RewardOptionsItem::Icon));
  }
};

/// A currency's entry.
struct CurrencyOptionsItem : OptionsItem {
  static auto Describe() { return OptionsItem::Describe(); }
};

}  // namespace mg
