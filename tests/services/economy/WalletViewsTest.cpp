// The wallet's views without a scene: icon lookups, text forms and the counter's timing.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/contracts/Currencies.h"
#include "core/contracts/MoneyFactory.h"
#include "core/icons/Icons.h"
#include "platform/reflect/JsonReflect.h"
#include "core/contracts/CurrencyReward.h"
#include "core/contracts/IRewarder.h"
#include "services/economy/CurrenciesList.h"
#include "services/economy/CurrencyIndicator.h"
#include "services/economy/CurrencyViewModel.h"
#include "services/economy/MoneyVmExtensions.h"
#include "services/economy/WalletIcons.h"
#include "tests/support/PackagedResources.h"

namespace mg::test {
namespace {

// Walks the factory's own currency list, so a newly registered currency without an icon path or
// PNG file fails here without any change to the test.
TEST(WalletIconsTest, EveryRegisteredCurrencyHasAPackagedIconThatExists) {
  auto resources = PackagedResources();
  // Icons is a static registry shared by the whole process. It is emptied before and after, so
  // that sets registered by other tests do not mix with this one.
  Icons::ClearForTests();
  Icons::Register<WalletIcons>(*resources);
  const WalletIcons* icons = Icons::Get<WalletIcons>();
  ASSERT_NE(icons, nullptr);
  const auto currencies = MoneyFactory::MakeDefault();
  for (const ICurrencyType* currency : currencies->Currencies()) {
    const std::string& path = icons->IconByType(*currency);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MG_RESOURCES_DIR) / (path + ".png")))
        << currency->Name() << " -> " << path;
  }
  // The two lookups differ only for a currency without an icon: IconByType throws, TryIconByType
  // gives an empty string.
  EXPECT_THROW(icons->IconByType(UnknownCurrency::Instance()), std::out_of_range);
  EXPECT_EQ(icons->TryIconByType(UnknownCurrency::Instance()), "");
  // IconOf receives no icon set, so it has to be asked while the registered one is still in place.
  EXPECT_EQ(MoneyVmExtensions::IconOf(Stars::Instance()), "UI/Icons/Star");
  Icons::ClearForTests();
}

// The flag of AsText decides the layout: true puts a line break between icon and amount, false
// joins them directly.
TEST(MoneyTextForms, GemsUseSpriteOneEveryOtherCurrencySpriteFour) {
  EXPECT_EQ(MoneyVmExtensions::EncodedIcon(Money(Stars::Instance(), Amount(3))), "<sprite=1>");
  EXPECT_EQ(MoneyVmExtensions::EncodedIcon(Money(FreeFreeze::Instance(), Amount(3))), "<sprite=4>");
  EXPECT_EQ(MoneyVmExtensions::AsText(Money(Stars::Instance(), Amount(1234)), true), "<sprite=1>\n1.23k");
  EXPECT_EQ(MoneyVmExtensions::AsText(Money(FreeKey::Instance(), Amount(7)), false), "<sprite=4>7");
}

TEST(CurrencyIndicatorTiming, SmallChangesCountQuicklyLargeOnesSlowly) {
  struct Case {
    double shown, balance;
    float seconds;
  };
  // A difference of up to 10 takes 0.2 seconds, a larger one 0.8, in either direction. The
  // fraction does not count: 25 to 35.9 differs by 10.9 and is still quick, while 25 to 36 is
  // slow.
  const std::vector<Case> cases{{25, 30, 0.2f}, {25, 36, 0.8f}, {25, 35, 0.2f}, {35, 25, 0.2f},
                                {100, 0, 0.8f}, {25, 35.9, 0.2f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CurrencyIndicator::CountSeconds(c.shown, c.balance), c.seconds) << c.shown << " -> " << c.balance;
}

TEST(CurrencyIndicatorText, IntegerPartInTheShortFormWithoutTheExponentAtABoundary) {
  // The fraction is cut, not rounded, so 29.9 shows 29. 999999.7 is cut to 999999, which would
  // round to 1000.00k, and so has to move up to 1.00M.
  const std::vector<std::pair<double, std::string>> cases{
      {25, "25"}, {29.9, "29"}, {1234, "1.23k"}, {999999.7, "1.00M"}, {999400, "999.40k"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(CurrencyIndicator::Format(value), text) << value;
}

// Records the options instead of paying anything out, so a test can inspect exactly what a view
// model handed over.
class GivenRewards : public IRewarder {
 public:
  void GiveReward(RewardOptions options) override { given.push_back(std::move(options)); }
  std::vector<RewardOptions> given;
};

TEST(CurrencyViewModelTest, GivingAsksTheShowingViewWhereTheIconsStartAndWithoutAViewGivesNothing) {
  CurrencyViewModel entry(Money(FreeKey::Instance(), Amount(3)));
  EXPECT_EQ(entry.IconString(), "<sprite=4>");
  EXPECT_EQ(entry.FullString(), "<sprite=4>3");
  GivenRewards rewarder;
  // RewardInvoked is still unset, so there is nobody to supply a start position and no reward is
  // given.
  entry.Give(rewarder, "Gift");
  EXPECT_TRUE(rewarder.given.empty()) << "no view shows the entry";

  // Plays the part of the view. Give passes it a callback, and calling that with a position is
  // what finally reaches the rewarder; here {120, 340, 0} must come out as Particles.Position.
  entry.RewardInvoked = [](CurrencyViewModel::GiveFrom giveFrom) { giveFrom({120, 340, 0}); };
  entry.Give(rewarder, "Gift");
  ASSERT_EQ(rewarder.given.size(), 1u);
  const RewardOptions& options = rewarder.given[0];
  EXPECT_TRUE(options.Particles.Activated);
  EXPECT_EQ(options.Particles.Position, glm::vec3(120, 340, 0));
  EXPECT_FALSE(options.PopUp.Activated);
  // Options hold the reward through a base pointer; the cast both proves the concrete type and
  // opens the currency and info for checking.
  const auto* reward = dynamic_cast<const CurrencyReward*>(options.Reward.get());
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(&reward->CurrencyType(), &FreeKey::Instance());
  EXPECT_EQ(reward->Info(), "Gift");
  EXPECT_FALSE(reward->ForceSave());

  CurrenciesList list;
  list.UpdateWith({Money(Stars::Instance(), Amount(5)), Money(FreeFreeze::Instance(), Amount(1))});
  ASSERT_EQ(list.Currencies.size(), 2u);
  EXPECT_EQ(list.Currencies[1]->GetAmount(), Amount(1));
  list.UpdateWith({Money(Stars::Instance(), Amount(2))});
  EXPECT_EQ(list.Currencies.size(), 1u) << "the list is replaced, not appended to";
}

}  // namespace
}  // namespace mg::test
