#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/contracts/Currencies.h"
#include "ui/ads/AdCurrencyReward.h"

namespace mg::test {
namespace {

// Records what it was asked to pay and how.
class RecordingRewarder : public IRewarder {
 public:
  void GiveReward(RewardOptions options) override { given.push_back(std::move(options)); }
  std::vector<RewardOptions> given;
};

TEST(AdCurrencyReward, PaysOnceAtOnceWithoutFlyingIcons) {
  RecordingRewarder rewarder;
  auto gems = std::make_shared<CurrencyReward>(Money(Stars::Instance(), Amount(30)), "GameOverAd");
  AdCurrencyReward reward(rewarder, gems);
  EXPECT_FALSE(reward.WasRewarded());

  reward.Reward();
  ASSERT_EQ(rewarder.given.size(), 1u);
  EXPECT_EQ(rewarder.given[0].Reward, gems);
  EXPECT_FALSE(rewarder.given[0].Particles.Activated) << "paid at once, not when an icon lands";
  EXPECT_TRUE(reward.WasRewarded());

  // A second ad result or a double tap must not pay twice.
  reward.Reward();
  EXPECT_EQ(rewarder.given.size(), 1u);
}

}  // namespace
}  // namespace mg::test
