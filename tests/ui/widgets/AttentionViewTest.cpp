/*
 * Checks a warning picture that reacts to how few steps remain. The view takes a maximum and a
 * current step, and the difference picks the sprite and decides whether the image's colour pulses.
 * The tests read both from the Image the view shares its object with, right after the call and
 * again once time has passed.
 */
#include "ui/widgets/AttentionView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "WidgetFixture.h"
#include "platform/ui/widgets/Image.h"

namespace mg::test {
namespace {

class AttentionViewTest : public WidgetFixture {};

TEST_F(AttentionViewTest, TheRemainingStepsPickThePictureAndThePulse) {
  Image& image = MakeUi("Warning").AddComponent<Image>();
  AttentionView& view = image.gameObject().AddComponent<AttentionView>();
  view.ReadFields({{"defaultSprite", "UI/Icons/Calm"},
                   {"lowLevelAttentionSprite", "UI/Icons/Warn"},
                   {"highLevelAttentionSprite", "UI/Icons/Alarm"},
                   {"first", {{"FirstStep", "#FFFF00FF"}, {"SecondStep", "#FF8000FF"}, {"Duration", 0.4}}},
                   {"second", {{"FirstStep", "#FF0000FF"}, {"SecondStep", "#800000FF"}, {"Duration", 0.2}}}});
  struct Case {
    int maxStep, currentStep;
    const char* sprite;
    bool pulsing;
    Color firstColor;
  };
  // Steps left are maxStep minus currentStep: 3 or more is calm, 2 warns with the first pulse, and
  // 1 or fewer alarms with the second. {5, 7} leaves -2 and still alarms. The last row goes from
  // alarm back to calm, so the running pulse must stop and the colour return to white.
  const Case cases[] = {
      {10, 0, "UI/Icons/Calm", false, colors::White},  {5, 2, "UI/Icons/Calm", false, colors::White},
      {5, 3, "UI/Icons/Warn", true, Color::FromBytes(255, 255, 0)},
      {5, 4, "UI/Icons/Alarm", true, colors::Red},     {5, 5, "UI/Icons/Alarm", true, colors::Red},
      {5, 7, "UI/Icons/Alarm", true, colors::Red},     {6, 0, "UI/Icons/Calm", false, colors::White},
  };
  for (const Case& c : cases) {
    view.Attention(c.maxStep, c.currentStep);
    EXPECT_EQ(image.Sprite(), c.sprite) << c.maxStep - c.currentStep << " left";
    // Read before a frame has run: a pulse shows its first colour at once.
    EXPECT_EQ(image.GetColor(), c.firstColor) << c.maxStep - c.currentStep << " left";
    Seconds(3);
    EXPECT_EQ(view.IsPulsing(), c.pulsing) << c.maxStep - c.currentStep << " left";
    if (!c.pulsing) EXPECT_EQ(image.GetColor(), colors::White) << "the calm picture stays white";
  }
}

TEST_F(AttentionViewTest, APulseSwingsBetweenItsTwoColoursForEver) {
  Image& image = MakeUi("Warning").AddComponent<Image>();
  AttentionView& view = image.gameObject().AddComponent<AttentionView>();
  view.first = {colors::White, colors::Black, 0.5f};
  // Two steps left select the `first` pulse set above.
  view.Attention(4, 2);
  float darkest = 1, brightest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    Frames(1);
    darkest = std::min(darkest, image.GetColor().r);
    // The pulse begins at white, so the early frames are skipped. Otherwise the start alone would
    // satisfy the check that it comes back.
    if (frame > 60) brightest = std::max(brightest, image.GetColor().r);
  }
  EXPECT_LT(darkest, 0.05f);
  EXPECT_GT(brightest, 0.95f) << "it comes back";
  EXPECT_TRUE(view.IsPulsing());
}

}  // namespace
}  // namespace mg::test
