/*
 * Checks the cloud overlay that covers the screen during a change, and the fader that hides or
 * shows a window behind it. The overlay's Show and Hide set an animator parameter, and the tests
 * play frames to watch cover, alpha and raycast blocking follow. The fader finds the overlay
 * without being handed it, and calls back when its duration is over, or at once when there is no
 * overlay.
 */
#include <gtest/gtest.h>

#include "core/scenes/CloudsFader.h"
#include "core/scenes/CloudsTransition.h"
#include "core/scenes/SplashScene.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/world/Animator.h"
#include "platform/world/WorldComponents.h"
#include "tests/core/kits/KitsFixture.h"

namespace mg::test {
namespace {

class CloudsTest : public KitsTest {
 protected:
  CloudsTest() {
    RegisterSceneComponents();
    RegisterWorldComponents();
    GameObject& canvas = host->Scenes().CreateGameObject("Windows");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    window = &host->Scenes().CreateGameObject("Window", &canvas.transform());
    window->AddComponent<RectTransform>();
  }
  CloudsTransition& MakeClouds() {
    return *host->Scenes().Instantiate("UI/CloudsTransition").GetComponent<CloudsTransition>();
  }
  CloudsFader& MakeFader() {
    auto& fader = window->AddComponent<CloudsFader>();
    // One second, so that the plays of 0.9 s and 1.1 s below fall on either side of the end.
    fader.ReadFields(nlohmann::json{{"duration", 1.0}});
    return fader;
  }
  void Play(double seconds) {
    // Counts each frame as 1/60 s. The small margin keeps rounding in the sum from adding one
    // frame too many.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Frame();
  }

  GameObject* window = nullptr;
  int finished = 0;
};

TEST_F(CloudsTest, TheParameterDrivesTheCloudsClosedAndOpen) {
  CloudsTransition& clouds = MakeClouds();
  Frame();
  EXPECT_FLOAT_EQ(clouds.Cover(), 0);
  auto& group = *clouds.GetComponent<CanvasGroup>();
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  clouds.Show();
  EXPECT_TRUE(clouds.GetAnimator()->GetBool(CloudsTransition::kKey));
  Play(0.6);
  EXPECT_EQ(clouds.GetAnimator()->CurrentState(), "Closed");
  EXPECT_FLOAT_EQ(clouds.Cover(), 1);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  // Closed clouds also catch input meant for what lies behind them; once parted they let it
  // through again.
  EXPECT_TRUE(group.BlocksRaycasts());
  clouds.Hide();
  Play(0.1);
  EXPECT_GT(clouds.Cover(), 0);
  EXPECT_LT(clouds.Cover(), 1) << "parting takes its time";
  Play(0.6);
  EXPECT_EQ(clouds.GetAnimator()->CurrentState(), "Parted");
  EXPECT_FLOAT_EQ(clouds.Cover(), 0);
  EXPECT_FALSE(group.BlocksRaycasts());
}

TEST_F(CloudsTest, AFadeInHidesTheWindowBehindTheCloudsForItsDurationEvenWhenPaused) {
  CloudsTransition& clouds = MakeClouds();
  CloudsFader& fader = MakeFader();
  ASSERT_EQ(fader.Clouds(), &clouds);
  // With game time stopped, the fade can finish only if it runs on unscaled time.
  clock.SetTimeScale(0);
  fader.FadeIn([this] { ++finished; });
  // The window is hidden within the call, before a frame has passed.
  EXPECT_FALSE(window->ActiveSelf());
  Play(0.9);
  EXPECT_EQ(finished, 0);
  EXPECT_FLOAT_EQ(clouds.Cover(), 1);
  // Brings the total to 1.1 s, past the duration.
  Play(0.2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(window->ActiveSelf());
  EXPECT_FALSE(clouds.GetAnimator()->GetBool(CloudsTransition::kKey)) << "the clouds part after the change";

  fader.FadeOut([this] { ++finished; });
  // Unlike a fade in, a fade out leaves the window active when it starts.
  EXPECT_TRUE(window->ActiveSelf());
  Play(1.1);
  EXPECT_EQ(finished, 2);
}

TEST_F(CloudsTest, WithoutCloudsTheFaderReportsAtOnce) {
  CloudsFader& fader = MakeFader();
  EXPECT_EQ(fader.Clouds(), nullptr);
  fader.FadeIn([this] { ++finished; });
  fader.FadeOut([this] { ++finished; });
  fader.FadeIn(nullptr);  // nothing to call
  // No frame was played, so both callbacks ran inside their calls.
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(window->ActiveSelf());
}

}  // namespace
}  // namespace mg::test
