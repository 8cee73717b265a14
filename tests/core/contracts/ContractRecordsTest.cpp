#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/contracts/InterstitialAdsConfiguration.h"
#include "core/contracts/TutorialConfig.h"
#include "core/standins/Rewarder.h"
#include "platform/reflect/JsonReflect.h"
#include "platform/render/Camera.h"

namespace mg::test {
namespace {

std::string PackagedConfig(const std::string& key) {
  std::ifstream file(std::string(MG_SOURCE_DIR) + "/resources/Configs/" + key + ".json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The designer data names its members after these records' fields.
TEST(ServiceRecords, ThePackagedPlaceHintAndMergeTierDefaultsRead) {
  // This file's text is read straight into the record, with no wrapping object, because its
  // top-level members are the record's own.
  PlaceHintConfig hint;
  ReadResult read = ReadJsonText(PackagedConfig("place_hint"), hint);
  EXPECT_TRUE(read.Ok()) << read.ToString();
  EXPECT_EQ(hint.MaxTurnToShow, 3);
  EXPECT_FLOAT_EQ(hint.Cooldown, 5.0f);

  MergeNewTierPlacement merge;
  read = ReadJsonText(PackagedConfig("interstitial_MergeNewTier"), merge);
  EXPECT_TRUE(read.Ok()) << read.ToString();
  EXPECT_TRUE(merge.PlacementEnabled);
  EXPECT_EQ(merge.MinimumTierToShow, 5);

  // This field is found by position, so putting another one first in TutorialConfig breaks the
  // line. The lookup below goes by name and does not depend on order.
  EXPECT_EQ(DescriptionOf<TutorialConfig>().Fields()[0].ConfigKey(), "place_hint");
  const FieldInfo* mergeTier = DescriptionOf<InterstitialAdsConfiguration>().Find("MergeNewTierCfg");
  ASSERT_NE(mergeTier, nullptr);
  EXPECT_EQ(mergeTier->ConfigKey(), "interstitial_MergeNewTier");
}

// Bound as a single object, so the reward and the test look at the same count.
struct Purse {
  int gems = 0;
};

class GemReward : public IReward {
  // The type is qualified because the member has the same name, and an unqualified Purse would
  // change its meaning within the class.
  Inject<test::Purse> Purse;
  MG_INJECT(Purse)

 public:
  explicit GemReward(int amount) : amount_(amount) {}
  // This works only once the injection is filled. The test makes the reward with make_shared,
  // outside the container, so the rewarder has to fill it before calling Give.
  void Give() override { Purse->gems += amount_; }

 private:
  int amount_;
};

TEST(StandInRewarder, FillsTheRewardsInjectionsAndPaysAtOnceWhateverTheEffects) {
  Injector injector;
  // The container is bound to itself so that objects it creates can have it injected.
  injector.Bind<Injector>().ToValue(injector);
  injector.Bind<Purse>().ToSingle();
  injector.Bind<IRewarder>().ToSingle<standin::Rewarder>();
  auto rewarder = injector.Get<IRewarder>();
  rewarder->GiveReward(RewardOptions(std::make_shared<GemReward>(3)));
  // This reward carries both effect positions, yet its 4 gems are counted straight after the call
  // with no frame run in between: 3 + 4 = 7.
  rewarder->GiveReward(RewardOptions(std::make_shared<GemReward>(4), {100, 200}, {1, 0, 2}));
  EXPECT_EQ(injector.Get<Purse>()->gems, 7);
  // The tests below build options around a null reward without trouble, so the refusal comes from
  // GiveReward and not from the constructor.
  EXPECT_THROW(rewarder->GiveReward(RewardOptions(nullptr)), std::invalid_argument);
}

TEST(RewardOptions, EffectsStartAtThePointerOrAtAWorldPointSeenByTheCamera) {
  RewardOptions none(nullptr);
  EXPECT_FALSE(none.Particles.Activated || none.Explosion.Activated || none.PopUp.Activated);
  EXPECT_FLOAT_EQ(none.PopUpScale, 1);

  RewardOptions atPointer(nullptr, {100, 200}, {1, 0, 2});
  EXPECT_TRUE(atPointer.Particles.Activated && atPointer.PopUp.Activated && atPointer.Explosion.Activated);
  // The pointer becomes the particles' position with z set to 0, while the explosion takes the
  // world point unchanged.
  EXPECT_EQ(atPointer.Particles.Position, glm::vec3(100, 200, 0));
  EXPECT_EQ(atPointer.Explosion.Position, glm::vec3(1, 0, 2));

  Camera camera;
  camera.SetTargetSize(400, 800);
  // A point straight ahead of the default camera lands in the middle of the 400 by 800 target, at
  // (200, 400).
  OptionalPosition centre = OptionalPosition::AtPosition(camera, {0, 0, 10});
  EXPECT_TRUE(centre.Activated);
  EXPECT_NEAR(centre.Position.x, 200, 1e-3);
  EXPECT_NEAR(centre.Position.y, 400, 1e-3);
}

TEST(RewardOptions, ThePointersWorldPointIsOnThePlaneHalfAUnitUpOrZero) {
  // The camera sits at the origin looking along +z: the screen's upper half looks up.
  Camera camera;
  camera.SetTargetSize(400, 800);
  // Pixel rows count downwards, so row 100 lies above the middle row 400. Its ray climbs and meets
  // the plane y = 0.5 in front of the camera.
  const OptionalPosition up = OptionalPosition::MouseWorldPosition(camera, {200, 100});
  EXPECT_TRUE(up.Activated);
  EXPECT_NEAR(up.Position.y, 0.5f, 1e-4);
  EXPECT_GT(up.Position.z, 0);
  // Row 400 gives a level ray that never meets the plane, and row 700 a falling one that would
  // meet it behind the camera. Both report the zero point but stay activated, so the flag does not
  // tell a miss from a hit.
  for (glm::vec2 pointer : {glm::vec2(200, 400), glm::vec2(200, 700)}) {
    const OptionalPosition none = OptionalPosition::MouseWorldPosition(camera, pointer);
    EXPECT_TRUE(none.Activated) << "along the plane or meeting it behind the camera";
    EXPECT_EQ(none.Position, glm::vec3(0)) << pointer.y;
  }
  EXPECT_FALSE(OptionalPosition::Empty().Activated);
  EXPECT_EQ(OptionalPosition::MouseScreenPosition({3, 4}).Position, glm::vec3(3, 4, 0));
}

}  // namespace
}  // namespace mg::test
