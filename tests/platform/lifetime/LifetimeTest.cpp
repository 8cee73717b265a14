/*
 * Checks how long a watch stays alive: until its owner is destroyed or ended by hand, with a
 * default-made watch dead from the start.
 */
#include "platform/lifetime/Lifetime.h"

#include <optional>

#include <gtest/gtest.h>

namespace mg::test {
namespace {

TEST(Lifetime, WatchEndsWithTheOwnerOrAtEnd) {
  LifetimeWatch watch;
  EXPECT_FALSE(watch.Alive());
  {
    Lifetime lifetime;
    watch = lifetime.Watch();
    EXPECT_TRUE(watch.Alive());
  }
  EXPECT_FALSE(watch.Alive());

  Lifetime ended;
  LifetimeWatch early = ended.Watch();
  ended.End();
  EXPECT_FALSE(early.Alive());
  EXPECT_FALSE(ended.Watch().Alive());
  EXPECT_TRUE(LifetimeWatch::Forever().Alive());
}

TEST(Lifetime, CopiedOwnerHasItsOwnLifetime) {
  struct Owner : LifetimeOwner {};
  std::optional<Owner> a(std::in_place);
  Owner b = *a;
  LifetimeWatch watchB = b.GetLifetime().Watch();
  // Destroys only the original: had the copy shared its lifetime, watchB would end here.
  a.reset();
  EXPECT_TRUE(watchB.Alive());
}

}  // namespace
}  // namespace mg::test
