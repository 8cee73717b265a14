/*
 * Draws world-space labels through a test renderer and checks which of them reach the frame's text
 * list, and with what screen matrix. The fixture places one camera, each test adds labels through
 * the same helper, and a draw must come before the frame or a label's projected values are read.
 * In that matrix the signs of a and d tell whether text is mirrored or upside down, while b and c
 * tell whether it is tilted. The last test also runs a tween on a label's colour, to show that a
 * fade ends in nothing being drawn.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "platform/async/Timers.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/GameObject.h"
#include "platform/time/TestClock.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/WorldText.h"

namespace mg::test {
namespace {

class Texts : public WorldFixture {
 protected:
  Texts() { camera = &MakeCamera({0, 0, -10}, {0, 0, 0}); }
  WorldText& MakeText(const std::string& text, glm::vec3 position, TextFacing facing = TextFacing::Transform) {
    GameObject& object = manager.CreateGameObject("Label");
    object.transform().SetPosition(position);
    WorldText& label = object.AddComponent<WorldText>();
    label.SetText(text);
    label.SetFacing(facing);
    // World units, not pixels: the camera-facing test relies on this 0.5 when it measures the
    // drawn size on screen.
    label.SetFontSize(0.5f);
    return label;
  }
  CameraComponent* camera = nullptr;
};

TEST_F(Texts, ALabelInItsPlaneShowsFromTheFrontOnlyUnlessTwoSided) {
  WorldText& label = MakeText("12", {0, 0, 0});
  Draw(renderer);
  ASSERT_EQ(renderer.Frame().texts.size(), 1u);
  EXPECT_EQ(renderer.Frame().texts[0].text, "12");
  EXPECT_GT(label.ToScreen().a, 0) << "reads left to right";

  // A half turn about y shows the label's back, which would mirror the text, so a must still come
  // out positive once the label is two-sided.
  label.transform().SetEulerAngles({0, 180, 0});
  Draw(renderer);
  EXPECT_TRUE(renderer.Frame().texts.empty()) << "a face turned away hides its number";
  label.SetTwoSided(true);
  Draw(renderer);
  ASSERT_EQ(renderer.Frame().texts.size(), 1u);
  EXPECT_GT(label.ToScreen().a, 0) << "seen from behind, a two-sided label still reads left to right";
}

TEST_F(Texts, ACameraFacingLabelStaysUprightAndShrinksWithDistance) {
  camera->transform().SetPosition({3, 6, -8});
  camera->transform().LookAt({0, 0, 0});
  WorldText& nearLabel = MakeText("-12", {0, 0, 0}, TextFacing::Camera);
  nearLabel.transform().SetEulerAngles({0, 180, 0});  // its own turn does not matter
  const float depth = glm::length(glm::vec3(3, 6, -8));
  // The far label lies on the same line of sight beyond the origin. The camera is sqrt(9 + 36 +
  // 64), about 10.44, from the near label and twice that from this one.
  WorldText& farLabel = MakeText("-12", glm::normalize(glm::vec3(-3, -6, 8)) * depth, TextFacing::Camera);
  Draw(renderer);
  ASSERT_EQ(renderer.Frame().texts.size(), 2u);
  const Affine2D& m = nearLabel.ToScreen();
  EXPECT_NEAR(m.b, 0, 1e-3f) << "no tilt";
  EXPECT_NEAR(m.c, 0, 1e-3f);
  const glm::vec3 anchor = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(nearLabel.ScreenAnchor().x, anchor.x, 1e-3f);
  EXPECT_NEAR(nearLabel.ScreenAnchor().y, anchor.y, 1e-3f);
  EXPECT_NEAR(farLabel.PixelSize(), nearLabel.PixelSize() / 2, 1.0f) << "twice as far, half as big";
  const glm::vec2 expected{nearLabel.PixelSize(), 0};
  // A step along the camera's right axis keeps the depth unchanged, so its length on screen can be
  // compared directly with the pixel size.
  EXPECT_NEAR(camera->WorldToScreenPoint(camera->transform().Right() * 0.5f).x - anchor.x, expected.x, 1.0f)
      << "half a unit of font size spans the pixel size it is drawn at";
}

TEST_F(Texts, ALabelOnATopFaceLiesFlat) {
  camera->orthographic = true;  // no perspective: the two faces' foreshortening is exactly alike
  // Equal height and distance give a 45 degree view, so each face keeps about 0.71 of its height
  // on screen.
  camera->transform().SetPosition({0, 6, -6});
  camera->transform().LookAt({0, 0, 0});
  WorldText& top = MakeText("7", {0, 0.5f, 0});
  top.transform().SetEulerAngles({90, 0, 0});
  WorldText& front = MakeText("7", {0, 0, -0.5f});
  Draw(renderer);
  ASSERT_EQ(renderer.Frame().texts.size(), 2u);
  // Seen from 45 degrees up, both faces are foreshortened alike: up the screen by the same share.
  EXPECT_NEAR(top.ToScreen().d, front.ToScreen().d, 1e-3f);
  EXPECT_LT(top.ToScreen().d, top.ToScreen().a) << "its height is squeezed, its width is not";
  EXPECT_GT(top.ToScreen().d, 0) << "and it is not upside down";
}

TEST_F(Texts, EmptyTinyOrTransparentLabelsDrawNothingAndFadesActOnTheColour) {
  WorldText& label = MakeText("", {0, 0, 0});
  Draw(renderer);
  EXPECT_TRUE(renderer.Frame().texts.empty());
  label.SetText("99");
  label.SetFontSize(0.001f);
  Draw(renderer);
  EXPECT_TRUE(renderer.Frame().texts.empty()) << "too small to read";
  label.SetFontSize(0.5f);
  label.SetOutlineColor(Color(0, 0, 0, 0.5f));
  label.SetOutlineWidth(0.05f);
  Draw(renderer);
  ASSERT_EQ(renderer.Frame().texts.size(), 1u) << "one label: the outline's copies and the text";
  // Two digits drawn once as text and four times as outline: 2 + 2 * 4 = 10 glyphs, 8 of them
  // outline.
  EXPECT_EQ(renderer.Frame().texts[0].glyphCount, 10u);
  EXPECT_EQ(renderer.Frame().texts[0].outlineGlyphs, 8u) << "four outline copies under the text";
  // Half alpha is 127.5 of 255, rounded up.
  EXPECT_EQ(renderer.Frame().texts[0].outlineColor.a, 128);

  TestClock clock;
  Timers timers(clock);
  TweenEngine tweens(timers, std::make_shared<RandomSource>(1));
  tweens.Fade(label, 0, 1);
  tweens.Update(0.5f, 0.5f);
  EXPECT_GT(label.TextColor().a, 0);
  EXPECT_LT(label.TextColor().a, 1);
  // The steps add up to 1.1 of a fade lasting 1, so the overshoot must still land exactly on zero.
  tweens.Update(0.6f, 0.6f);
  EXPECT_FLOAT_EQ(label.TextColor().a, 0);
  Draw(renderer);
  EXPECT_TRUE(renderer.Frame().texts.empty()) << "faded out";
}

}  // namespace
}  // namespace mg::test
