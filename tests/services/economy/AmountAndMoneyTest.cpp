/*
 * Pins down the money types: how an amount is printed, compared and turned into an integer, which
 * currencies a factory accepts, and how sums of money combine. Amounts are plain doubles
 * underneath, so rounding and NaN are part of the contract.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/contracts/Amount.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/MoneyBag.h"
#include "core/contracts/MoneyFactory.h"

namespace mg::test {
namespace {

// Below 1000 the fraction is cut off, and negative amounts are not shortened. From 1000 on there
// are two decimals and a suffix: 999499 gives 999.50k, while 999999 would round to 1000.00k and so
// moves up to 1.00M. Halves go to the even digit, 1.125 to 1.12 and 1.135 to 1.14.
TEST(Amount, ShortFormTable) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},           {999, "999"},          {999.7, "999"},         {-1500, "-1500"},
      {1000, "1.00k"},    {1234, "1.23k"},       {1500000, "1.50M"},     {999999, "1.00M"},
      {999999.6, "1.00M"}, {999499, "999.50k"},  {1e44, "100.00Ff"},     {1e45, "1.00Gg"},
      {1e48, "Infinity"}, {1125, "1.12k"},       {1135, "1.14k"},        {2500.0, "2.50k"},
  };
  for (const auto& c : cases) EXPECT_EQ(Amount(c.value).ToString(), c.text) << c.value;
}

TEST(Amount, ExactEqualityAndTotalOrderWithNaNLowest) {
  EXPECT_FALSE(Amount(0.1) + Amount(0.2) == Amount(0.3));
  // NaN equals itself and sorts below the other numbers, which keeps the order total; a raw double
  // would compare false.
  const Amount nan(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(nan == nan);
  EXPECT_LT(nan, Amount(-1e300));
  EXPECT_EQ(nan.CompareTo(nan), 0);
  EXPECT_EQ(Amount(5).CompareTo(Amount(3)), 1);
  EXPECT_TRUE(Amount(3) <= Amount(3));
  EXPECT_EQ(ToInt(Amount(-7.9)), -7);
  // Out-of-range values stop at the 32-bit limit, fractions are cut towards zero, and NaN becomes
  // 0.
  EXPECT_EQ(ToInt(Amount(1e20)), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ToInt(nan), 0);
}

TEST(MoneyFactory, RegistryLookupsAndErrors) {
  auto factory = MoneyFactory::MakeDefault();
  EXPECT_EQ(&factory->TypeOf("Stars"), &Stars::Instance());
  try {
    factory->TypeOf("Gems");
    FAIL();
  } catch (const CurrencyNotFoundError& error) {
    EXPECT_STREQ(error.what(),
                 "No such currency found. Try these: \"Stars\", \"FreeFreeze\", \"FreeHalveLives\", \"FreeKey\", "
                 "\"FreeDestroyBottomLine\", or add new currency using Register method.");
  }
  // A second Stars object is refused although its type is registered: the factory expects the
  // shared instance itself.
  Stars impostor;
  EXPECT_THROW(factory->Create(impostor, Amount(1)), std::invalid_argument);
  EXPECT_THROW(factory->Register<Stars>(), std::invalid_argument);
  EXPECT_THROW(MoneyFactory().Create<Stars>(1), CurrencyNotFoundError);
  EXPECT_THROW(factory->Create<UnknownCurrency>(1), CurrencyNotFoundError);
}

TEST(Money, AddSameOnlyWithinOneCurrency) {
  auto factory = MoneyFactory::MakeDefault();
  const Money sum = factory->Create<Stars>(5).AddSame(factory->Create<Stars>(3));
  EXPECT_EQ(sum.GetAmount(), Amount(8));
  EXPECT_THROW(factory->Create<Stars>(5).AddSame(factory->Create<FreeKey>(3)), std::invalid_argument);
  // The two Stars entries merge into 6, leaving two items for three arguments.
  MoneyBag bag{factory->Create<Stars>(2), factory->Create<FreeKey>(1), factory->Create<Stars>(4)};
  EXPECT_EQ(bag.Items().size(), 2u);
  EXPECT_TRUE(bag.Has<Stars>(Amount(6)));
  EXPECT_FALSE(bag.Has<FreeFreeze>());
}

}  // namespace
}  // namespace mg::test
