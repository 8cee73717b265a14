/*
 * Checks five small scene components, each on an object of its own: camera placement, a spinner, a
 * material fader, a generated patch of cubes and a highlight that sweeps over a button. They share
 * nothing but the host fixture and the registered world components. Most tests set the public
 * fields, let a frame pass so the component starts, and then compare the result with values worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include <glm/geometric.hpp>

#include "../../core/components/HostFixture.h"
#include "board/effects/ButtonHintFX.h"
#include "board/effects/CameraLookAtView.h"
#include "board/effects/ImageRotator.h"
#include "board/effects/RendererAlphaAnimator.h"
#include "board/effects/TestGenerateCubeBackground.h"
#include "platform/random/RandomSource.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/Material.h"
#include "platform/world/MaterialLibrary.h"
#include "platform/world/MeshRenderer.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/world/WorldComponents.h"

namespace mg::test {
namespace {

class SmallComponentsTest : public test::HostFixture {
 protected:
  SmallComponentsTest() { RegisterWorldComponents(); }
};

TEST_F(SmallComponentsTest, CameraLookAtPlacesTheCameraAlongTheTurnedNormalAndLooksAtThePoint) {
  GameObject& object = Make("Camera");
  object.AddComponent<CameraComponent>();
  CameraLookAtView& look = object.AddComponent<CameraLookAtView>();
  look.angle = glm::vec3(0.0f, 90.0f, 0.0f);
  Frames(1);
  const glm::vec3 point(1, 2, 3);
  // Turning the normal (0, 0, 1) by 90 degrees about y gives (1, 0, 0). At distance 4 the camera
  // should therefore stand at (5, 2, 3) and look back along negative x.
  look.SetLookAt(point, glm::vec3(0, 0, 1), 4.0f);
  const glm::vec3 offset = object.transform().Position() - point;
  EXPECT_NEAR(glm::length(offset), 4.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(glm::normalize(offset), glm::vec3(1, 0, 0)), 1.0f, 1e-4f) << "z turned 90 degrees about y";
  EXPECT_NEAR(glm::dot(object.transform().Forward(), -glm::normalize(offset)), 1.0f, 1e-4f) << "looks at the point";
}

TEST_F(SmallComponentsTest, ImageRotatorSpinsAboutZAtItsSpeedKeepingItsOtherAngles) {
  GameObject& object = Make("Spinner");
  object.transform().SetEulerAngles(glm::vec3(30.0f, 0.0f, 10.0f));
  ImageRotator& rotator = object.AddComponent<ImageRotator>();
  rotator.RotationSpeed = 90.0f;
  Frames(1);
  // Read after the first frame, so the starting angles have been taken over and any turning in
  // that frame is already included.
  const glm::vec3 started = rotator.angle;
  rotator.Turn(0.5f);
  // Half a second at 90 degrees per second adds 45, wrapped at 360.
  EXPECT_NEAR(rotator.angle.z, std::fmod(started.z + 45.0f, 360.0f), 1e-3f);
  EXPECT_NEAR(rotator.angle.x, started.x, 1e-3f);
  const float before = rotator.angle.z;
  Seconds(1.0);
  // Adding 360 before the remainder keeps the difference positive when the angle wraps: from 350
  // to 80 gives 80 - 350 + 360 = 90. The tolerance of 2 allows for whole frames.
  EXPECT_NEAR(std::fmod(rotator.angle.z - before + 360.0f, 360.0f), 90.0f, 2.0f);
}

TEST_F(SmallComponentsTest, RendererAlphaSetsOnlyTheAlphaOfItsOwnMaterial) {
  auto shared = MaterialLibrary::FromJson(nlohmann::json{{"name", "Glass"}, {"_BaseColor", "#3366CCFF"}}, "test");
  GameObject& object = Make("Glass");
  MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
  renderer.SetSharedMaterial(shared);
  RendererAlphaAnimator& fader = object.AddComponent<RendererAlphaAnimator>();
  fader.Alpha = 0.25f;
  Frames(2);
  // Read from the renderer's own material, while the shared one is compared separately, since
  // other renderers could be using it.
  const Color color = renderer.material()->BaseColor();
  EXPECT_FLOAT_EQ(color.a, 0.25f);
  EXPECT_FLOAT_EQ(color.r, shared->BaseColor().r);
  EXPECT_FLOAT_EQ(color.b, shared->BaseColor().b);
  EXPECT_FLOAT_EQ(shared->BaseColor().a, 1.0f) << "the shared material is left alone";
}

TEST_F(SmallComponentsTest, CubeBackgroundReplacesItsChildrenWithAPatchAtTheGivenHeights) {
  GameObject& object = Make("Patch");
  TestGenerateCubeBackground& patch = object.AddComponent<TestGenerateCubeBackground>();
  patch.width = 4;
  patch.height = 3;
  patch.yPositions = {0.0f, 0.5f, 9.0f};  // the third has no material and is never used
  patch.cube = "Backgrounds/Cube";
  patch.materials = {"Materials/Styles/MeadowGround", "Materials/Styles/MeadowDecor"};
  Make("Old", &object);
  // A fixed seed makes the choice of heights the same in each run, so the check that both of them
  // occur cannot fail by chance.
  RandomSource random(7);
  patch.Build(random);
  int made = 0;
  std::set<float> heights;
  for (int i = 0; i < object.transform().ChildCount(); ++i) {
    GameObject& child = object.transform().GetChild(i).gameObject();
    // A destroyed child can still be listed under its parent, so the old one is skipped and only
    // the new cubes are counted: 4 * 3 = 12.
    if (child.IsDestroyed()) continue;
    ++made;
    heights.insert(child.transform().LocalPosition().y);
  }
  EXPECT_EQ(made, 12);
  EXPECT_EQ(heights, (std::set<float>{0.0f, 0.5f}));
}

TEST_F(SmallComponentsTest, ButtonHintSweepsFromLeftOfTheButtonPastItsRightEdgeAgainAndAgain) {
  GameObject& canvas = MakeCanvas();
  GameObject& button = Make("Button", &canvas);
  RectTransform& frame = button.AddComponent<RectTransform>();
  frame.SetAnchors({0.5f, 0.5f});
  frame.SetSizeDelta({200, 80});
  GameObject& highlight = Make("Highlight", &button);
  RectTransform& sprite = highlight.AddComponent<RectTransform>();
  sprite.SetAnchors({0.5f, 0.5f});
  sprite.SetSizeDelta({40, 80});
  // Inactive while the hint is added and filled in, so that it starts with its sprite, duration
  // and pause set.
  button.SetActive(false);
  ButtonHintFX& hint = button.AddComponent<ButtonHintFX>();
  hint.sprite = Handle<RectTransform>(sprite);
  hint.duration = 1.0f;
  hint.pause = 0.5f;
  button.SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(hint.buttonWidth, 200.0f);
  // The button's 200 plus the highlight's 40, so the whole highlight can cross.
  EXPECT_FLOAT_EQ(hint.targetMove, 240.0f);
  auto x = [&] { return highlight.transform().LocalPosition().x; };
  // Half the button, 100, plus the highlight's width of 40, to the left of the centre.
  EXPECT_FLOAT_EQ(x(), -140.0f) << "waits just left of the button";
  Seconds(0.4);
  EXPECT_FLOAT_EQ(x(), -140.0f) << "still pausing";
  float last = x();
  int backwards = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Frames(1);
    // Within a sweep x only grows or stands still; it drops just when the highlight jumps back to
    // the left, so counting drops counts restarts.
    if (x() < last) ++backwards;
    last = x();
  }
  EXPECT_EQ(backwards, 1) << "one sweep ended and the next started from the left";
}

}  // namespace
}  // namespace mg::test
