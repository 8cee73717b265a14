/*
 * Checks the faders by themselves, on bare objects instead of opened windows. Each test starts a
 * fade, steps the time and looks at position, scale or alpha and at whether the callback has come.
 * Steps land just before and just after the expected end, which pins the duration: 0.19 s and 0.21
 * s for a fade of 0.2 s. The window is left to deal with its own object, so a fader must not
 * switch it off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "WindowsFixture.h"
#include "core/windows/BottomUpFader.h"
#include "core/windows/BumpCrossFader.h"
#include "core/windows/DefaultFader.h"
#include "core/windows/RightLeftFader.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg::test {
namespace {

class FaderTest : public WindowsTest {
 protected:
  /// A window-like object under the Local root, woken with the fader's fields already set.
  template <typename F>
  F& MakeFader(const std::function<void(F&)>& configure = nullptr) {
    GameObject& object = host->Scenes().CreateGameObject("Faded", &LocalWindows());
    // Components added to an inactive object do not wake yet, which leaves time to set the fader's
    // fields. Activating the object afterwards wakes them with those values.
    object.SetActive(false);
    // A place away from the origin exposes a fader that returns to zero instead of to where it
    // started.
    object.AddComponent<RectTransform>().SetAnchoredPosition({30, 40});
    F& fader = object.AddComponent<F>();
    if (configure) configure(fader);
    object.SetActive(true);
    return fader;
  }
};

TEST_F(FaderTest, DefaultFaderReportsInsideTheCall) {
  DefaultFader& fader = MakeFader<DefaultFader>();
  int reported = 0;
  fader.FadeIn([&] { ++reported; });
  EXPECT_EQ(reported, 1);
  fader.FadeOut([&] { ++reported; });
  EXPECT_EQ(reported, 2);
  // A null callback is allowed in both directions.
  fader.FadeIn(nullptr);
  fader.FadeOut(nullptr);
}

struct SlideCase {
  const char* name;
  bool bottomUp;
  bool invert;
  // Where the object stands relative to its resting place when the fade-in begins; with y down,
  // +100 is below.
  glm::vec2 startOffset;  // canvas units, y down
};

TEST_F(FaderTest, SlideFadersComeInFromDeltaAwayAndAreRestoredAfterGoingOut) {
  const SlideCase cases[] = {
      {"bottom-up: from below", true, false, {0, 100}},
      {"bottom-up inverted: from above", true, true, {0, -100}},
      {"right-left: from the left", false, false, {-100, 0}},
      {"right-left inverted: from the right", false, true, {100, 0}},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto configure = [&](SlideFader& fader) {
      fader.invert = c.invert;
      fader.delta = 100;
    };
    // The casts give both branches of the conditional the same type.
    SlideFader& fader = c.bottomUp ? static_cast<SlideFader&>(MakeFader<BottomUpFader>(configure))
                                   : static_cast<SlideFader&>(MakeFader<RightLeftFader>(configure));
    const glm::vec3 place = fader.transform().LocalPosition();
    const glm::vec3 offset(c.startOffset, 0);

    int inDone = 0;
    fader.FadeIn([&] { ++inDone; });
    // The jump to the starting point happens inside FadeIn, so no frame shows the object at its
    // final place first.
    EXPECT_EQ(fader.transform().LocalPosition(), place + offset);
    Step(0.19);
    EXPECT_EQ(inDone, 0);
    Step(0.02);
    EXPECT_EQ(inDone, 1);
    EXPECT_EQ(fader.transform().LocalPosition(), place);

    int outDone = 0;
    // Recorded inside the callback, since reading the position later could not tell whether it was
    // restored before or after the report.
    glm::vec3 atReport{};
    fader.FadeOut([&] {
      ++outDone;
      atReport = fader.transform().LocalPosition();
    });
    Step(0.19);
    EXPECT_EQ(outDone, 0);
    EXPECT_GT(glm::length(fader.transform().LocalPosition() - place), 90.0f);  // nearly delta away
    Step(0.02);
    EXPECT_EQ(outDone, 1);
    EXPECT_EQ(atReport, place);  // put back before reporting
    // Removes this case's object before the next one is made under the same parent.
    Destroy(&fader.gameObject());
    Step();
  }
}

TEST_F(FaderTest, BumpCrossFadeInPopsWithAnOvershootAndReportsWhenTheScaleSettles) {
  BumpCrossFader& fader = MakeFader<BumpCrossFader>();
  CanvasGroup* group = fader.GetComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr);  // added when the object woke

  int done = 0;
  fader.FadeIn([&] { ++done; });
  EXPECT_FLOAT_EQ(fader.transform().LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

  float largest = 0;
  // The overshoot lies in the middle of the animation, so the scale is sampled every 0.01 s; one
  // long step would jump over it.
  for (int i = 0; i < 9; ++i) {
    Step(0.01);
    largest = std::max(largest, fader.transform().LocalScale().x);
  }
  EXPECT_LT(group->Alpha(), 1.0f);
  // Alpha is below 1 at 0.09 s and full at 0.11 s, so it finishes in about half the time the scale
  // takes. The report waits for the scale.
  Step(0.02);  // 0.11 s
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(done, 0);
  for (int i = 0; i < 8; ++i) {
    Step(0.01);
    largest = std::max(largest, fader.transform().LocalScale().x);
  }
  EXPECT_EQ(done, 0);  // 0.19 s
  Step(0.02);
  EXPECT_EQ(done, 1);
  EXPECT_GT(largest, 1.0f);  // back-out: past the final scale before settling
  EXPECT_FLOAT_EQ(fader.transform().LocalScale().x, 1.0f);
}

TEST_F(FaderTest, BumpCrossFadeOutReportsWhenTheAlphaReachesZeroAndLeavesTheObjectToTheWindow) {
  BumpCrossFader& fader = MakeFader<BumpCrossFader>();
  CanvasGroup* group = fader.GetComponent<CanvasGroup>();
  int done = 0;
  fader.FadeOut([&] { ++done; });
  // 0.14 s is just short of the end and 0.16 s just past it, which puts the fade-out at about 0.15
  // s.
  Step(0.14);
  EXPECT_EQ(done, 0);
  EXPECT_GT(group->Alpha(), 0.0f);
  Step(0.02);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(fader.transform().LocalScale().x, 0.9f);
  EXPECT_TRUE(fader.gameObject().ActiveSelf());

  fader.FadeOut(nullptr);  // no report asked for: it still fades, and does not switch the object off
  Step(0.2);
  EXPECT_TRUE(fader.gameObject().ActiveSelf());
}

TEST_F(FaderTest, BumpCrossFadeOutOfADestroyedObjectNeverReports) {
  BumpCrossFader& fader = MakeFader<BumpCrossFader>();
  // Destruction is only requested here and the memory lasts until the end of the frame, so the
  // FadeOut call below is still valid.
  Destroy(&fader.gameObject());
  int done = 0;
  fader.FadeOut([&] { ++done; });
  Step(0.2);
  // Together 0.4 s, well beyond the length of the fade, so a late report would have been seen.
  Step(0.2);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace mg::test
