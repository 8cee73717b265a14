/*
 * Drives the splash view, the Splash object that looks it up, and the loading tip through real
 * frames on the fixture's test clock, then checks the packaged splash layout. The view tests share
 * one hand-built object with a canvas group, a child text and the view itself, while the others
 * use the bare fixture. A call to Show or Remove sets the starting state at once and the frames
 * that follow carry the fade, so checks are made both right after a call and after Frame. Context
 * views are filled only once MapContext has run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/scenes/FadingSplashView.h"
#include "core/scenes/LoadingIndicator.h"
#include "core/scenes/LoadingTipView.h"
#include "core/scenes/Splash.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "tests/core/scenes/ScenesFixture.h"

namespace mg::test {
namespace {

class SplashViewTest : public ScenesTest {
 protected:
  // The group and the child text exist before the view is added, and the "loadingText" field names
  // that child, "Dots". One frame then runs, so each test starts from a view that has already been
  // through an update.
  SplashViewTest() {
    GameObject& root = scene->CreateGameObject("Splash");
    root.AddComponent<RectTransform>();
    group = &root.AddComponent<CanvasGroup>();
    GameObject& dots = host->Scenes().CreateGameObject("Dots", &root.transform());
    dots.AddComponent<RectTransform>();
    text = &dots.AddComponent<Text>();
    view = &root.AddComponent<FadingSplashView>();
    view->ReadFields(nlohmann::json{{"loadingText", "Dots"}});
    Frame();
  }
  FadingSplashView* view = nullptr;
  CanvasGroup* group = nullptr;
  Text* text = nullptr;
};

// Init replaces "Loading" with an empty string, and each 0.2 s step moves one place on. The sample
// before the loop and the five inside it give six entries, enough to see "..." wrap round to "".
// After deactivation three more steps pass and the text stays at ".".
TEST_F(SplashViewTest, TheLoadingTextCyclesThroughItsDotsUntilTheViewIsDeactivated) {
  text->SetText("Loading");
  view->Init();
  std::vector<std::string> seen{text->GetText()};
  for (int i = 0; i < 5; ++i) {
    Frame(0.2);
    seen.push_back(text->GetText());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", ".", "..", "...", "", "."}));

  view->gameObject().SetActive(false);
  EXPECT_FALSE(view->IsAnimatingText());
  Frames(3, 0.2);
  EXPECT_EQ(text->GetText(), ".");
}

// The callback runs inside Show itself: no frame passes between the call and the check, and no
// tween is started even though a one-second fade was asked for.
TEST_F(SplashViewTest, ShowingAViewAlreadyShownOnlyCompletes) {
  group->SetAlpha(1);
  int completed = 0;
  view->Show([&] { ++completed; }, 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(host->Tweens().IsTweening(*group));
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

// The 0.3 alpha set beforehand is discarded, since Show reactivates the object and restarts the
// fade from 0.
TEST_F(SplashViewTest, ShowFadesInFromNothingAndCompletesOnce) {
  view->gameObject().SetActive(false);
  group->SetAlpha(0.3f);
  group->SetBlocksRaycasts(false);
  int completed = 0;
  view->Show([&] { ++completed; }, 0.5f);
  EXPECT_TRUE(view->gameObject().ActiveSelf());
  EXPECT_TRUE(group->BlocksRaycasts());
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_TRUE(view->IsAnimatingText());
  Frame(0.25);
  EXPECT_GT(group->Alpha(), 0.0f);
  EXPECT_EQ(completed, 0);
  // These frames bring the total to 1.0 s, twice the fade's 0.5 s, so a callback that fired again
  // after the end would be counted.
  Frames(3, 0.25);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(completed, 1);
}

// Remove jumps from the partly faded alpha to 1 before it fades out. The four frames last 1.0 s,
// longer than the 0.7 s the show had left, so shown staying at 0 proves that the show was
// cancelled and not merely late.
TEST_F(SplashViewTest, ARemoveThatInterruptsAShowStartsOpaqueAndDeactivatesTheView) {
  group->SetAlpha(0);
  int shown = 0;
  int removed = 0;
  view->Show([&] { ++shown; }, 1.0f);
  Frame(0.3);
  view->Remove([&] { ++removed; }, 0.4f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_FALSE(group->BlocksRaycasts());
  Frames(4, 0.25);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(removed, 1);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(view->gameObject().ActiveSelf());
  EXPECT_FALSE(view->IsAnimatingText());
}

TEST_F(SplashViewTest, TheSplashFindsItsViewAndForgetsItWhenItIsGone) {
  Splash splash;
  injector.Inject(splash);
  splash.Init();
  ASSERT_EQ(splash.View(), view);
  EXPECT_TRUE(view->IsAnimatingText());
  splash.Remove(0.2f);
  Frames(2, 0.15);
  EXPECT_FALSE(view->gameObject().ActiveSelf());

  // The frame after Destroy has to run before the splash is asked for its view. The fixture's own
  // view, group and text pointers must not be used from here on.
  Destroy(&view->gameObject());
  Frame();
  EXPECT_EQ(splash.View(), nullptr);
  splash.Show(0.2f);  // nothing to show: no call reaches a destroyed view
  splash.Remove([] {}, 0.2f);
}

// With no view the completion callback is never called, so a caller must not depend on it to
// continue. The frames cover 0.4 s, twice the requested fade, which rules out a late call.
TEST_F(ScenesTest, ASplashWithNoViewInTheScenesDoesNothing) {
  Splash splash;
  injector.Inject(splash);
  splash.Init();
  EXPECT_EQ(splash.View(), nullptr);
  int completed = 0;
  splash.Show([&] { ++completed; }, 0.2f);
  Frames(2, 0.2);
  EXPECT_EQ(completed, 0);
}

// The counter goes up on refusals too, so it shows how often the view asks and not how many tips
// it received.
class FixedTips : public ILoadingTips {
 public:
  std::optional<std::string> PickTip() override {
    ++asked;
    if (!ready) return std::nullopt;
    return tip;
  }
  bool ready = false;
  std::string tip = "Merge two defenders of one level.";
  int asked = 0;
};

// The view exists before the injector is mapped, so it runs first without tips, then with tips
// that are not ready, and only then with a tip. Thirty frames make half a second, by which time
// the text must be fully opaque.
TEST_F(ScenesTest, TheTipAppearsOnceTheTextsAreReadyAndIsPickedOnce) {
  auto tips = std::make_shared<FixedTips>();
  injector.Bind<ILoadingTips>().ToValue(tips);
  GameObject& object = scene->CreateGameObject("Tip");
  object.AddComponent<RectTransform>();
  Text& text = object.AddComponent<Text>();
  LoadingTipView& view = object.AddComponent<LoadingTipView>();
  Frames(2);
  MapContext();
  Frames(2);
  EXPECT_EQ(text.GetText(), "");
  tips->ready = true;
  Frames(30);
  EXPECT_EQ(view.Tip(), tips->tip);
  EXPECT_EQ(text.GetText(), tips->tip);
  EXPECT_FLOAT_EQ(text.GetColor().a, 1.0f);
  // Refused requests are already in the count, so it is compared with itself five frames later
  // instead of with 1.
  const int asked = tips->asked;
  Frames(5);
  EXPECT_EQ(tips->asked, asked);
}

// ILoadingTips is left unbound here although context views are being filled, and the missing
// binding must cause neither an error nor an exception record.
TEST_F(ScenesTest, WithoutTipsTheTipLineStaysEmpty) {
  MapContext();
  GameObject& object = scene->CreateGameObject("Tip");
  object.AddComponent<RectTransform>();
  Text& text = object.AddComponent<Text>();
  object.AddComponent<LoadingTipView>();
  Frames(5);
  EXPECT_EQ(text.GetText(), "");
  EXPECT_EQ(log.CountAt(LogLevel::Error) + log.CountAt(LogLevel::Exception), 0);
}

TEST_F(ScenesTest, TheSplashLayoutCarriesItsViewBarAndTip) {
  GameObject& splash = host->Scenes().Instantiate(SplashLayout);
  auto* view = splash.GetComponent<FadingSplashView>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Group(), nullptr);
  ASSERT_NE(view->LoadingText(), nullptr);
  auto* indicator = splash.GetComponentInChildren<LoadingIndicator>();
  ASSERT_NE(indicator, nullptr);
  ASSERT_NE(indicator->Progress(), nullptr);
  EXPECT_GT(indicator->MinValue(), 0.0f);
  EXPECT_FALSE(indicator->Progress()->Interactable());
  EXPECT_NE(splash.GetComponentInChildren<LoadingTipView>(), nullptr);
  bool hasTitle = false;
  for (Text* text : splash.GetComponentsInChildren<Text>()) hasTitle = hasTitle || text->GetText() == "Mergeguard";
  EXPECT_TRUE(hasTitle);
  EXPECT_EQ(log.CountAt(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace mg::test
