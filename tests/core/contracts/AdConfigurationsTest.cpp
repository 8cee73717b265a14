// The ad configurations read their packaged defaults member for member, and a key that lacks
// members (or is absent) leaves them 0 or false, so a placement without configuration is off.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/contracts/InterstitialAchievementsConfig.h"
#include "core/contracts/InterstitialAdsConfiguration.h"
#include "core/contracts/RewardedAdsConfiguration.h"
#include "platform/reflect/JsonReflect.h"

namespace mg::test {
namespace {

// A file that cannot be opened gives an empty string rather than an error, so callers must notice
// empty text themselves. The strict helper below asserts on it. The direct reads put the text
// inside an object, where an empty value leaves malformed JSON.
std::string PackagedKey(const std::string& key) {
  std::ifstream file(std::string(MG_SOURCE_DIR) + "/resources/Configs/" + key + ".json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Each configuration field's key names a packaged default whose members are exactly the
// record's: a misspelt member would be dropped silently by the filler.
template <typename Config>
void ExpectPackagedKeysReadStrictly() {
  Config config;
  for (const FieldInfo& field : DescriptionOf<Config>().Fields()) {
    // This guards the dereferences below. An ASSERT inside a helper returns from the helper alone,
    // so a failure in one configuration ends its loop, yet the calling test still goes on to the
    // next configuration.
    ASSERT_TRUE(field.ConfigKey().has_value());
    SCOPED_TRACE(*field.ConfigKey());
    const std::string text = PackagedKey(*field.ConfigKey());
    ASSERT_FALSE(text.empty()) << "no packaged default";
    ReadOptions strict;
    // Without this switch a member unknown to the record would not fail the read, and the test
    // would pass on a misspelt file.
    strict.rejectUnknown = true;
    // A packaged file holds just the value of one field, so it is wrapped under that field's name
    // first. For the field General the text becomes {"General": ...file text...}, which is the
    // shape the whole configuration reads.
    const ReadResult read = ReadJsonText("{\"" + std::string(field.Name()) + "\": " + text + "}", config, strict);
    EXPECT_TRUE(read.Ok()) << read.ToString();
  }
}

TEST(AdConfigurations, PackagedDefaultsReadMemberForMember) {
  ExpectPackagedKeysReadStrictly<InterstitialAdsConfiguration>();
  ExpectPackagedKeysReadStrictly<InterstitialAchievementsConfig>();
  ExpectPackagedKeysReadStrictly<RewardedAdsConfiguration>();

  // The strict pass catches surplus names but not absent ones, because an absent member reads as 0
  // or false without an error. These value checks prove that the members really arrived from the
  // files.
  InterstitialAchievementsConfig achievements;
  ASSERT_TRUE(ReadJsonText("{\"General\": " + PackagedKey("interstitial_achievement_general") + "}", achievements).Ok());
  EXPECT_GT(achievements.General.RewardAmount, 0);
  EXPECT_GT(achievements.General.RewardMultiplier, 1) << "the ad must pay more than the window";
  RewardedAdsConfiguration rewarded;
  ASSERT_TRUE(ReadJsonText("{\"UseAbilityPlacementConfig\": " + PackagedKey("rewardedAd_UseAbility") + "}", rewarded).Ok());
  EXPECT_TRUE(rewarded.UseAbilityPlacementConfig.CanUseAbilityForAd);
}

TEST(AdConfigurations, MissingMembersAndKeysAreZeroOrFalse) {
  InterstitialAdsConfiguration interstitials;
  // Three degrees of absence are read at once: WaveNumberCfg has one of its members, LostCfg is an
  // empty object, and MergeNewTierCfg and DisableAdsAttempt have no key at all. The read still
  // succeeds.
  ASSERT_TRUE(ReadJsonText(R"({"WaveNumberCfg": {"MinimumTurnToShow": 20}, "LostCfg": {}})", interstitials).Ok());
  EXPECT_FALSE(interstitials.WaveNumberCfg.PlacementEnabled) << "no per-wave interstitial without the switch";
  EXPECT_EQ(interstitials.WaveNumberCfg.TurnsToRepeat, 0);
  EXPECT_FALSE(interstitials.LostCfg.PlacementEnabled);
  EXPECT_EQ(interstitials.LostCfg.MinTurn, 0);
  EXPECT_FALSE(interstitials.MergeNewTierCfg.PlacementEnabled);
  EXPECT_EQ(interstitials.DisableAdsAttempt.MinAttempt, 0);

  InterstitialAchievementsConfig achievements;
  // Partly filled sections keep what they were given: 50 arrives while Enabled beside it stays
  // false, and RewardAmount is set while RewardMultiplier stays 0.
  ASSERT_TRUE(ReadJsonText(R"({"Enemies": {"EnemiesKilledStep": 50}, "General": {"RewardAmount": 4}})", achievements).Ok());
  EXPECT_EQ(achievements.Enemies.EnemiesKilledStep, 50);
  EXPECT_FALSE(achievements.Enemies.Enabled);
  EXPECT_EQ(achievements.Enemies.CooldownSeconds, 0);
  EXPECT_FALSE(achievements.Merge.Enabled);
  EXPECT_FALSE(achievements.Bosses.Enabled);
  EXPECT_EQ(achievements.Gems.GemCollectionStep, 0);
  EXPECT_EQ(achievements.General.RewardMultiplier, 0);
  EXPECT_EQ(achievements.General.MinimumTurnToShow, 0);

  RewardedAdsConfiguration rewarded;
  // The two flags are independent, so switching the placement on does not grant the use of the
  // ability.
  ASSERT_TRUE(ReadJsonText(R"({"UseAbilityPlacementConfig": {"PlacementEnabled": true}})", rewarded).Ok());
  EXPECT_FALSE(rewarded.UseAbilityPlacementConfig.CanUseAbilityForAd);
}

}  // namespace
}  // namespace mg::test
