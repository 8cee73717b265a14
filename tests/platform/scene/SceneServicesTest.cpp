#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/scene/SceneServices.h"

namespace mg {
namespace {

struct Clockwork {
  int id = 0;
};
struct Gearbox {
  int id = 0;
};

TEST(SceneServicesTest, EachTypeHasItsOwnSlotWhichALaterProvideReplaces) {
  SceneServices services;
  EXPECT_EQ(services.Find<Clockwork>(), nullptr);
  try {
    services.Get<Clockwork>();
    FAIL() << "a missing service must throw";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("Clockwork"), std::string::npos) << error.what();
  }

  Clockwork first{1}, second{2};
  Gearbox gears{3};
  services.Provide(first);
  services.Provide(gears);
  EXPECT_EQ(&services.Get<Clockwork>(), &first);
  services.Provide(second);
  EXPECT_EQ(services.Find<Clockwork>(), &second);
  EXPECT_EQ(services.Find<Gearbox>(), &gears);

  services.Withdraw<Clockwork>();
  EXPECT_EQ(services.Find<Clockwork>(), nullptr);
  EXPECT_EQ(services.Find<Gearbox>(), &gears);
}

}  // namespace
}  // namespace mg
