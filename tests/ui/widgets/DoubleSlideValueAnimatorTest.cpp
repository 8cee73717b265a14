/*
 * Checks a score bar that fills in up to two stages. After a delay the slider and the current
 * score's text run up to the score or, for a new best, to the old best first. A second stage then
 * carries the slider, the best marker and both texts on to the new score. The marker takes its
 * place through ValuedAnchorPosition on a bar 600 wide, so its expected x is 600 times best over
 * maximum.
 */
#include "ui/widgets/DoubleSlideValueAnimator.h"

#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "platform/ui/widgets/Slider.h"
#include "ui/widgets/ValuedAnchorPosition.h"

namespace mg::test {
namespace {

class DoubleSlideValueAnimatorTest : public WidgetFixture {
 protected:
  // The slider sits on the animator's own object and the marker is its child, which is what the
  // paths "." and "Best" rely on. The two texts are assigned directly. The frame at the end lets
  // the components start before a test calls Animate.
  DoubleSlideValueAnimatorTest() {
    GameObject& bar = MakeUi("Bar", {600, 40});
    slider = &bar.AddComponent<Slider>();
    GameObject& marker = MakeUi("Best", {8, 40}, &bar);
    pointer = &marker.AddComponent<ValuedAnchorPosition>();
    current = &MakeText("Current", "-");
    best = &MakeText("Best", "-");
    animator = &bar.AddComponent<DoubleSlideValueAnimator>();
    animator->ReadFields({{"Slider", "."}, {"bestScorePointer", "Best"}, {"delay", 0.25}});
    animator->currentScoreText = current;
    animator->bestScoreText = best;
    Frames(1);
  }
  float PointerX() const { return pointer->GetComponent<RectTransform>()->AnchoredPosition().x; }
  // Covers the delay, a first stage of 1.5 seconds, a second of 1.2 and a little slack. If the
  // stage lengths change, these numbers must follow.
  void ToTheEnd() { Seconds(animator->delay + 1.5 + 1.2 + 0.2); }

  Slider* slider = nullptr;
  ValuedAnchorPosition* pointer = nullptr;
  Text* current = nullptr;
  Text* best = nullptr;
  DoubleSlideValueAnimator* animator = nullptr;
};

TEST_F(DoubleSlideValueAnimatorTest, BelowTheBestOneStageFillsToTheScoreAndLeavesTheBestAlone) {
  // The arguments are maximum, previous best and score. The old best puts the marker at 800 / 1000
  // * 600 = 480.
  animator->Animate(1000, 800, 500);
  EXPECT_FLOAT_EQ(PointerX(), 480) << "the marker stands at the old best at once";
  // The delay plus half of the first stage, so the fill must be strictly between its ends.
  Seconds(0.25 + 0.75);
  EXPECT_GT(slider->Value(), 0);
  EXPECT_LT(slider->Value(), 500);
  EXPECT_EQ(current->GetText(), std::to_string(static_cast<int>(std::nearbyint(slider->Value()))));
  Seconds(0.85);
  EXPECT_FLOAT_EQ(slider->Value(), 500);
  EXPECT_FLOAT_EQ(slider->MaxValue(), 1000);
  EXPECT_EQ(current->GetText(), "500");
  EXPECT_FALSE(animator->IsAnimating()) << "no second stage";
  EXPECT_EQ(best->GetText(), "-");
  EXPECT_FLOAT_EQ(PointerX(), 480);
}

TEST_F(DoubleSlideValueAnimatorTest, ANewBestFillsToTheOldBestThenCarriesTheMarkerAndBothTexts) {
  animator->Animate(1000, 400, 700);
  // The best text waits for the second stage; up to then the marker holds at the old best.
  int frames = 0;
  std::string lastCurrent;
  float lastPointer = -1;
  // Values are taken before each frame, so on leaving the loop they describe the last moment of
  // the first stage. The limit of 300 frames keeps a second stage that never starts from hanging
  // the test.
  while (best->GetText() == "-" && frames < 300) {
    lastCurrent = current->GetText();
    lastPointer = PointerX();
    Frames(1);
    ++frames;
  }
  // 1.75 seconds are 105 frames; two frames of tolerance absorb the stage change.
  EXPECT_NEAR(frames / 60.0, 0.25 + 1.5, 2 / 60.0) << "the second stage follows the first";
  EXPECT_EQ(lastCurrent, "400") << "the first stage ends at the old best";
  EXPECT_FLOAT_EQ(lastPointer, 240);
  // Halfway through the second stage the marker has left 240 and is heading for 700 / 1000 * 600 =
  // 420.
  Seconds(0.6);
  EXPECT_GT(PointerX(), 240) << "the marker rides along";
  EXPECT_EQ(best->GetText(), current->GetText());
  Seconds(0.7);
  EXPECT_EQ(current->GetText(), "700");
  EXPECT_EQ(best->GetText(), "700");
  EXPECT_FLOAT_EQ(slider->Value(), 700);
  EXPECT_FLOAT_EQ(PointerX(), 420);
}

TEST_F(DoubleSlideValueAnimatorTest, EndStates) {
  struct Case {
    float max, previousBest, score;
    const char* currentText;
    const char* bestText;
    float pointerX;
  };
  const Case cases[] = {
      {1000, 600, 600, "600", "600", 360},      // equal to the best counts as a new best
      {1000, 0, 0, "0", "0", 0},                // a first run that scored nothing
      {1000, 1200, 1500, "1500", "1500", 600},  // past the bar: the marker stops at its end
      {0, 0, 12, "12", "12", 0},                // no maximum: the marker stays at the start
      {1000, 300, 250.5f, "250", "-", 180},     // the text rounds a half to even
  };
  for (const Case& c : cases) {
    // A "-" left in the best text is how a case shows that no second stage ran, so the text of the
    // case before must be wiped.
    current->SetText("-");
    best->SetText("-");
    animator->Animate(c.max, c.previousBest, c.score);
    ToTheEnd();
    EXPECT_EQ(current->GetText(), c.currentText) << c.score;
    EXPECT_EQ(best->GetText(), c.bestText) << c.score;
    EXPECT_FLOAT_EQ(PointerX(), c.pointerX) << c.score;
  }
}

TEST_F(DoubleSlideValueAnimatorTest, AnimatingAgainStopsTheRunningFillAndItsSecondStage) {
  animator->Animate(1000, 100, 900);
  // The first call is 0.25 seconds into its fill, with its second stage still ahead. If that stage
  // survived, the best text would end on 900.
  Seconds(0.5);
  animator->Animate(1000, 800, 300);
  ToTheEnd();
  EXPECT_EQ(current->GetText(), "300");
  EXPECT_EQ(best->GetText(), "-") << "the first call's new best never plays";
  EXPECT_FLOAT_EQ(slider->Value(), 300);
  EXPECT_FLOAT_EQ(PointerX(), 480);
}

}  // namespace
}  // namespace mg::test
