/*
 * Checks that a pop-up keeps its place over a moving world point and closes by itself when the
 * point is gone. A beacon supplies an optional anchor, each step runs the pop-up's update, and the
 * test reads the resulting canvas position. Closing takes several steps, so the tests count the
 * closing and closed events separately.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/kits/widgets/FollowingPopUp.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/world/CameraComponent.h"
#include "tests/core/windows/WindowsFixture.h"

namespace mg::test {
namespace {

// An empty anchor means there is nothing left to follow; a test clears it to make the pop-up
// close.
struct Beacon : IFollowee {
  std::optional<glm::vec3> Anchor() const override { return at; }
  std::optional<glm::vec3> at = glm::vec3(0.0f);
};

class BeaconPopUp : public FollowingPopUp<Beacon> {
 protected:
  void InitInternal() override { ++inits; }

 public:
  int inits = 0;
};

class FollowingPopUpTest : public WindowsTest {
 protected:
  FollowingPopUpTest() {
    // The layout names its component by string, so the type has to be registered under that same
    // name before a pop-up is opened.
    ComponentRegistry::Register<BeaconPopUp>("BeaconPopUp");
    resources.Write("UI/BeaconPopUp.json", WindowLayout("BeaconPopUp"));
    GameObject& eye = host->Scenes().CreateGameObject("Main camera");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<CameraComponent>();
  }
  glm::vec2 Placed(BeaconPopUp& popUp) { return popUp.GetComponent<RectTransform>()->AnchoredPosition(); }
};

TEST_F(FollowingPopUpTest, APopUpFollowsItsPointAndClosesOnceThePointIsGone) {
  Beacon beacon;
  Handle<BeaconPopUp> popUp = Open<BeaconPopUp>("Bubble");
  ASSERT_TRUE(popUp);
  EXPECT_FALSE(popUp->IsBlockingDrag());
  popUp->Init(&beacon);
  popUp->AnimateShow(0.2f, 0.0f);
  EXPECT_EQ(popUp->inits, 1);
  // Lets the show animation play before the resting position is taken, so the later comparison
  // sees the beacon's move alone.
  for (int i = 0; i < 20; ++i) Step();
  const glm::vec2 centre = Placed(*popUp);
  beacon.at = glm::vec3(2, 1, 0);  // right and up in the world: right and up on screen
  Step();
  EXPECT_GT(Placed(*popUp).x, centre.x);
  EXPECT_NE(Placed(*popUp).y, centre.y);
  EXPECT_FALSE(popUp->IsClosing());

  beacon.at.reset();
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(Count("WindowClosing Bubble"), 1);  // asked every update, closed once
  EXPECT_EQ(Count("WindowClosed Bubble"), 1);
  EXPECT_FALSE(popUp);
}

TEST_F(FollowingPopUpTest, APopUpWithNothingToFollowClosesAtOnce) {
  Handle<BeaconPopUp> opened = Open<BeaconPopUp>("Empty");
  BeaconPopUp* popUp = opened.Get();  // its memory stays until the end of the frame
  popUp->Init(nullptr);
  EXPECT_EQ(Count("WindowClosing Empty"), 1);
  // The subclass hook runs even when there is no followee, so an InitInternal must cope with that
  // case.
  EXPECT_EQ(popUp->inits, 1);
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(Count("WindowClosed Empty"), 1);
  EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace mg::test
