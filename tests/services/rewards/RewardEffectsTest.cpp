// The rules of the flying icons that need no scene: icon counts, the hidden goal's timing,
// the look of a flight, the register of landing targets and the once-only visual reward.
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/Currencies.h"
#include "platform/log/Log.h"
#include "services/rewards/CurrencyVisualRewardView.h"
#include "services/rewards/HiddenRewardGoal.h"
#include "services/rewards/ParticlesCountType.h"
#include "services/rewards/RewardVisualEffectsManager.h"
#include "services/rewards/VisualReward.h"
#include "services/rewards/VisualRewarder.h"
#include "tests/services/rewards/RewardsTestSupport.h"

namespace mg::test {
namespace {

TEST(RewardIconCounts, EachRuleOverTheUsualAmounts) {
  const std::vector<double> amounts{1, 3, 10, 100, 1000};
  struct Row {
    ParticlesCountType type;
    std::vector<int> expected;
  };
  // Each expected list runs parallel to amounts. DivideByTwo drops the fraction but keeps at least
  // one icon: 3 gives 1, and 1 still gives 1. ConstantTen ignores the amount.
  const std::vector<Row> rows{{ParticlesCountType::OneToOne, {1, 3, 10, 100, 1000}},
                              {ParticlesCountType::Logarithmic, {1, 4, 8, 17, 26}},
                              {ParticlesCountType::Pow, {1, 2, 3, 6, 13}},
                              {ParticlesCountType::DivideByTwo, {1, 1, 5, 50, 500}},
                              {ParticlesCountType::ConstantTen, {10, 10, 10, 10, 10}}};
  for (const Row& row : rows)
    for (std::size_t i = 0; i < amounts.size(); ++i)
      EXPECT_EQ(ParticlesCountFor(row.type, amounts[i], -1), row.expected[i])
          << static_cast<int>(row.type) << " of " << amounts[i];
  EXPECT_EQ(ParticlesCountFor(ParticlesCountType::OneToOne, 0.5, -1), 0) << "below 1 makes no icon";
  EXPECT_EQ(ParticlesCountFor(static_cast<ParticlesCountType>(9), 5, 7), 7) << "an unknown rule keeps the count";
}

TEST(RewardIconCounts, CurrencyFlightsShowSmallAmountsOneByOneAndLargeOnesByTheirLogarithm) {
  // Up to 9 every unit has its own icon; from 10 the logarithm takes over, so the count falls from
  // 9 icons for 9 to 3 icons for 10.
  const std::vector<std::pair<double, int>> cases{{0.5, 0}, {1, 1}, {9, 9}, {10, 3}, {100, 5}, {1000, 7}};
  for (const auto& [amount, icons] : cases) EXPECT_EQ(CurrencyVisualRewardView::CountFor(amount), icons) << amount;
}

TEST(HiddenRewardGoalTiming, ShowsAtLeastTheMinimumStaysAfterAPunchAndNeverExtendsPastThreeSeconds) {
  // Appears at 10 s: hides at 12 s.
  EXPECT_DOUBLE_EQ(HiddenRewardGoal::HideTimeOnStart(false, 10, 0, 2), 12);
  // A further flight at 10.5 s while shown: 12 + 2 capped at 10.5 + 3.
  EXPECT_DOUBLE_EQ(HiddenRewardGoal::HideTimeOnStart(true, 10.5, 12, 2), 13.5);
  // Here the cap does not apply: 12.5 + 2 = 14.5 is still below 12 + 3 = 15.
  EXPECT_DOUBLE_EQ(HiddenRewardGoal::HideTimeOnStart(true, 12, 12.5, 2), 14.5);
  // An icon landing at 11.8 s keeps it until 12.5 s; one landing at 10.2 s changes nothing.
  EXPECT_DOUBLE_EQ(HiddenRewardGoal::HideTimeOnPunch(11.8, 12, 0.7), 12.5);
  // A punch can delay hiding but not bring it forward: 10.2 + 0.7 = 10.9 is earlier than 12, so 12
  // stays.
  EXPECT_DOUBLE_EQ(HiddenRewardGoal::HideTimeOnPunch(10.2, 12, 0.7), 12);
}

TEST(RewardFlightLook, TheFirstEntryOfTheRewardsKindSetsCountIconAndFullness) {
  VisualRewarder rewarder;
  auto gems = RewardsWorld::GemReward(100);
  // With no entries configured, a flight falls back to a single icon, whatever the amount.
  RewardVisualOptions plain = rewarder.PrepareVisualOptionsFor(*gems);
  EXPECT_EQ(plain.ParticlesCount, 1);
  EXPECT_EQ(plain.AmountText, "+100$");

  RewardOptionsItem item;
  item.Type = RewardType::Currency;
  item.CountType = ParticlesCountType::Logarithmic;
  // The amount of 100 is twice this limit, so the ratio of 2 is clamped to 1. The 17 icons
  // expected below are the Logarithmic count for 100 from the table of rules above.
  item.MaxExplosionWhen = 50;
  item.Icon = "UI/Icons/Key";
  rewarder.rewards = {item};
  RewardVisualOptions look = rewarder.PrepareVisualOptionsFor(*gems);
  EXPECT_EQ(look.ParticlesCount, 17);
  EXPECT_FLOAT_EQ(look.NormalizedAmount, 1.0f) << "clamped at the full effect";
  EXPECT_EQ(look.Icon, "UI/Icons/Key");
}

// Stands in for the real rewarder and counts calls. Ids run id-1, id-2 and so on, and removing an
// id answers true the first time and false on a repeat, even for an id that was never stored.
class CountingRewarder : public IRewarder {
 public:
  void GiveReward(RewardOptions options) override {
    ++paid;
    lastHadParticles = options.Particles.Activated;
  }
  std::string SaveDelayReward(const IReward&) override {
    ++stored;
    return "id-" + std::to_string(stored);
  }
  bool RemoveDelayReward(const std::string& id) override { return removed.insert(id).second; }
  int paid = 0;
  int stored = 0;
  // Starts as true, so finding it false proves that a payment arrived with its particles switched
  // off.
  bool lastHadParticles = true;
  std::set<std::string> removed;
};

TEST(VisualRewardTest, IsStoredAtOnceAndPaidOnlyByTheFirstIconThatLands) {
  CountingRewarder rewarder;
  VisualReward reward;
  reward.Init(RewardsWorld::GemReward(10), rewarder);
  EXPECT_EQ(rewarder.stored, 1);
  EXPECT_EQ(reward.ID(), "id-1");
  // Three icons of one flight land one after another; the landings after the first must pay
  // nothing.
  for (int icon = 0; icon < 3; ++icon) reward.GiveReward();
  EXPECT_EQ(rewarder.paid, 1);
  EXPECT_FALSE(rewarder.lastHadParticles) << "its icons already landed: no second flight";
}

// Throws when asked for its transform, which lets a test tell a bound target (exception) from an
// absent one (null result).
class FakeTarget : public IVisualRewardTarget {
 public:
  Transform& Target() override { throw std::logic_error("no transform in this test"); }
};

TEST(RewardVisualEffectsManagerTest, OneTargetPerCurrencyTheLatestBindingWinsAndUnbindingEitherRemovesIt) {
  Injector injector;
  injector.Bind<RewardVisualEffectsManager>().ToSingle();
  RewardVisualEffectsManager& manager = *injector.Get<RewardVisualEffectsManager>();
  FakeTarget first, second;
  manager.Bind<Stars>(&first);
  manager.Bind<Stars>(&second);
  manager.Bind<FreeKey>(&first);
  // The first target was already replaced by the second for Stars, yet unbinding it clears the
  // Stars entry. The same object stays bound for FreeKey, because entries belong to a currency and
  // not to an object.
  manager.UnBind<Stars>(&first);
  EXPECT_THROW(manager.GetTarget<FreeKey>(), std::logic_error) << "the key target stays bound";
  EXPECT_EQ(manager.GetTarget<Stars>(), nullptr);

  LogCapture log;
  // A null target is reported in the log and leaves the currency without a target; it does not
  // throw.
  manager.Bind<Stars>(nullptr);
  EXPECT_TRUE(log.Contains("This object cannot be reward target"));
  EXPECT_EQ(manager.GetTarget<Stars>(), nullptr);
}

TEST(RewardVisualEffectsManagerTest, WithoutTheFlightViewAWindowsRewardIsPaidOnce) {
  Injector injector;
  injector.Bind<RewardVisualEffectsManager>().ToSingle();
  CountingRewarder rewarder;
  auto reward = std::make_shared<VisualReward>();
  reward->Init(RewardsWorld::GemReward(3), rewarder);
  // No flight view is registered in this scene-less set-up. The manager's call and the direct
  // GiveReward after it must add up to one payment, so neither a lost nor a doubled reward passes.
  injector.Get<RewardVisualEffectsManager>()->Reward(reward);
  reward->GiveReward();
  EXPECT_EQ(rewarder.paid, 1);
}

}  // namespace
}  // namespace mg::test
