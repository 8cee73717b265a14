/*
 * Plays small widgets frame by frame and checks what they show halfway through an animation as
 * well as at its end. The tests change a widget while it is still counting, shrinking or popping
 * in, where a new request has to take over from the running one. Indicators are fed by a fake name
 * source and by session data, both bound before the widgets are added. One shared counter records
 * completion and click events.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/kits/widgets/AnimatedValue.h"
#include "core/kits/widgets/IPlayerNameProvider.h"
#include "core/kits/widgets/ImageMaterialSwitcher.h"
#include "core/kits/widgets/NotificationIcon.h"
#include "core/kits/widgets/OneClickButton.h"
#include "core/kits/widgets/PlayerIdIndicator.h"
#include "core/kits/widgets/PlayerNameIndicator.h"
#include "core/kits/widgets/SmartHintButton.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/core/kits/KitsFixture.h"

namespace mg::test {
namespace {

class WidgetsTest : public KitsTest {
 protected:
  void Play(double seconds) {
    // The small margin absorbs rounding in the running sum: for 0.3 s it gives six frames, where a
    // sum just under 0.3 would otherwise add a seventh.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) Frame(0.05);
  }
  GameObject& Labelled(const char* name) {
    GameObject& object = host->Scenes().CreateGameObject(name);
    object.AddComponent<RectTransform>();
    // The tested widgets write their output into this Text on the same object.
    object.AddComponent<Text>();
    return object;
  }
  // The counter is a LifetimeOwner, so it can be passed to AddListener twice: as the owner of the
  // subscription and as the argument of the callback.
  struct Counter : LifetimeOwner {
    int heard = 0;
  } counter;
};

TEST_F(WidgetsTest, AChangeWhileCountingFinishesTheCountThenCountsOn) {
  GameObject& score = Labelled("Score");
  auto& value = score.AddComponent<AnimatedValue>();
  value.AnimationComplete.AddListener(counter, counter, [](Counter& c) { ++c.heard; });
  Text& text = *score.GetComponent<Text>();
  value.Value(10);
  Play(1.0);
  EXPECT_EQ(text.GetText(), "10");
  EXPECT_EQ(counter.heard, 1);

  value.Value(50);
  Play(0.5);
  EXPECT_GT(value.CurrentValue(), 10);
  EXPECT_LT(value.CurrentValue(), 50);
  // Arrives in the middle of the count from 10 to 50. The interrupted count is completed, not
  // dropped, so its completion event fires too and heard goes from 1 to 2.
  value.Value(70);
  EXPECT_EQ(value.Value(), 70);
  EXPECT_EQ(value.CurrentValue(), 50);  // the running count jumped to its end...
  EXPECT_EQ(text.GetText(), "70");     // ...and its end wrote the new target
  EXPECT_EQ(counter.heard, 2);
  Frame(0.05);
  // The new count starts from 50, where the jump ended, and must not fall back toward 10.
  EXPECT_GE(value.CurrentValue(), 50);
  Play(1.0);
  EXPECT_EQ(value.CurrentValue(), 70);
  EXPECT_EQ(counter.heard, 3);
}

TEST_F(WidgetsTest, TheBadgeShowsTheSumPopsInAndShrinksAway) {
  GameObject& badge = Labelled("Badge");
  // Switched off first, so that the checks below prove it is Set that turns the badge on.
  badge.SetActive(false);
  auto& icon = badge.AddComponent<NotificationIcon>();
  Text& text = *badge.GetComponent<Text>();
  // Counts are kept by key and added up: a = 2 and b = 3 show 5, a = 0 leaves 3, and b = 0 brings
  // the sum to zero and hides the badge.
  icon.Set("a", 2);
  EXPECT_TRUE(badge.ActiveSelf());
  EXPECT_EQ(badge.transform().LocalScale(), glm::vec3(0.0f));  // pops in from nothing
  icon.Set("b", 3);
  EXPECT_EQ(text.GetText(), "5");
  Play(0.3);
  EXPECT_NEAR(badge.transform().LocalScale().x, 1.0f, 1e-4f);
  icon.Set("a", 0);
  EXPECT_EQ(text.GetText(), "3");
  EXPECT_NEAR(badge.transform().LocalScale().x, 1.0f, 1e-4f);  // no animation for a new number
  icon.Set("c", 0);  // same sum, same visibility: nothing changes
  EXPECT_EQ(text.GetText(), "3");
  icon.Set("b", 0);
  EXPECT_FALSE(icon.Shown());
  Play(0.3);
  EXPECT_NEAR(badge.transform().LocalScale().x, 0.0f, 1e-4f);
  EXPECT_TRUE(badge.ActiveSelf());  // shrunk, not switched off
  // Value sets a number directly, with no key. QuickHide switches the object off at once and
  // leaves that number alone.
  icon.Value(4);
  icon.QuickHide();
  EXPECT_FALSE(badge.ActiveSelf());
  EXPECT_EQ(icon.Value(), 4);
}

TEST_F(WidgetsTest, AOneClickButtonAnswersOnceUntilReset) {
  GameObject& object = host->Scenes().CreateGameObject("Buy");
  object.AddComponent<RectTransform>();
  auto& button = object.AddComponent<OneClickButton>();
  button.onClick.AddListener(counter, counter, [](Counter& c) { ++c.heard; });
  button.Click();
  button.Click();
  EXPECT_EQ(counter.heard, 1);
  button.ResetButton();
  button.Click();
  EXPECT_EQ(counter.heard, 2);
}

class NameSource : public IPlayerNameProvider {
 public:
  Task<std::string> LoadName() override {
    // The failure is carried by the task and not thrown by the call, so it surfaces where the
    // result is read. Both tasks are already complete when returned.
    if (fail) return Task<std::string>::FromException(std::make_exception_ptr(std::runtime_error("no network")));
    return Task<std::string>::FromResult(name);
  }
  std::string name = "Ada";
  bool fail = false;
};

TEST_F(WidgetsTest, IndicatorsShowTheNameAndTheIdOnceKnown) {
  auto names = std::make_shared<NameSource>();
  injector.Bind<IPlayerNameProvider>().ToValue(names);
  injector.Bind<SessionData>().ToSingle();
  MapContext();
  GameObject& nameLabel = Labelled("Name");
  nameLabel.AddComponent<PlayerNameIndicator>();
  GameObject& idLabel = Labelled("Id");
  idLabel.AddComponent<PlayerIdIndicator>();
  Frame();
  Frame();
  EXPECT_EQ(nameLabel.GetComponent<Text>()->GetText(), "Ada");
  names->fail = true;
  // Updated makes the indicator load the name again; changing the source alone does not show up in
  // the label.
  names->Updated.Dispatch();
  Frame();
  EXPECT_EQ(nameLabel.GetComponent<Text>()->GetText(), "Ada");  // a failed load leaves the name
  EXPECT_TRUE(log.Contains("no network"));
  names->fail = false;
  names->name = "Grace";
  names->Updated.Dispatch();
  Frame();
  EXPECT_EQ(nameLabel.GetComponent<Text>()->GetText(), "Grace");

  EXPECT_EQ(idLabel.GetComponent<Text>()->GetText(), "");
  // Nothing is dispatched when the id is set, so the label has to notice it by itself. That can
  // take longer than one frame, hence the 0.3 s.
  injector.Get<SessionData>()->Id = "player-7";
  Play(0.3);
  EXPECT_EQ(idLabel.GetComponent<Text>()->GetText(), "player-7");
}

class MergeHint : public SmartHintButton {
 public:
  void OnClick() override {}
  int subscribes = 0, inits = 0;
  // Static because the component is destroyed together with its button; for the same reason the
  // test sets it back to zero at the start.
  static inline int unsubscribes = 0;  // read after the hint is gone

 protected:
  void Subscribe() override { ++subscribes; }
  void Init() override { ++inits; }
  void Unsubscribe() override { ++unsubscribes; }
};

TEST_F(WidgetsTest, AHintPopsInPunchesWhenAskedAgainMidAnimationAndShrinksAway) {
  MapContext();
  MergeHint::unsubscribes = 0;
  GameObject& bubble = host->Scenes().CreateGameObject("Bubble");
  bubble.SetActive(false);
  GameObject& button = host->Scenes().CreateGameObject("Merge button");
  auto& hint = button.AddComponent<MergeHint>();
  hint.hintObject = &bubble;
  // Subscribe has run once by the end of the first frame, before the hint is shown at all.
  Frame();
  EXPECT_EQ(hint.subscribes, 1);

  hint.TryShow();
  EXPECT_TRUE(bubble.ActiveSelf());
  EXPECT_EQ(bubble.transform().LocalScale(), glm::vec3(0.0f));  // pops in from nothing
  Play(0.2);
  EXPECT_NEAR(bubble.transform().LocalScale().x, 1.0f, 1e-4f);
  hint.TryShow();  // already shown: only its set-up runs again
  EXPECT_EQ(hint.inits, 2);

  hint.TryHide();
  // One short frame leaves the shrinking unfinished, so the next TryShow meets a hint that is on
  // its way out.
  Frame(0.05);
  hint.TryShow();  // shrinking: stopped and punched back to full size instead
  EXPECT_TRUE(hint.IsActive());
  // The punch leaves full size and comes back to it, so the scale is read after it has had time to
  // settle.
  Play(0.6);
  EXPECT_NEAR(bubble.transform().LocalScale().x, 1.0f, 1e-3f);
  EXPECT_TRUE(bubble.ActiveSelf());

  hint.TryHide();
  hint.TryHide();  // hiding twice changes nothing more
  Play(0.2);
  EXPECT_FALSE(bubble.ActiveSelf());
  EXPECT_EQ(bubble.transform().LocalScale(), glm::vec3(1.0f));  // ready for the next show
  // Destroying the button ends the component, and the frame that follows lets this take effect
  // before the count is read.
  host->Scenes().Destroy(button);
  Frame();
  EXPECT_EQ(MergeHint::unsubscribes, 1);
}

TEST_F(WidgetsTest, TheMaterialSwitchTintsTheImageAndTheResetGivesPlainWhite) {
  GameObject& lockIcon = host->Scenes().CreateGameObject("Lock");
  lockIcon.AddComponent<RectTransform>();
  Image& image = lockIcon.AddComponent<Image>();
  // A colour other than white, so the test can tell a reset to the default from a return to the
  // earlier colour.
  image.SetColor(Color(0.2f, 0.4f, 0.6f, 0.5f));
  auto& switcher = lockIcon.AddComponent<ImageMaterialSwitcher>();
  // Reading the fields stores the material and the colour without touching the image; they take
  // effect when MaterialApplied(true) is called.
  switcher.ReadFields(nlohmann::json::parse(R"({ "material": "#808080FF", "color": [1, 0.5, 0.5, 1] })"));
  EXPECT_FALSE(switcher.MaterialApplied());

  switcher.MaterialApplied(true);
  EXPECT_TRUE(switcher.MaterialApplied());
  // The two settings land in different places: the material becomes the image's tint and the
  // colour replaces its own colour.
  EXPECT_EQ(image.Tint(), switcher.material);
  EXPECT_EQ(image.GetColor(), Color(1, 0.5f, 0.5f, 1));
  // Off resets to the default look, not to the colour the image had before.
  switcher.MaterialApplied(false);
  EXPECT_EQ(image.Tint(), colors::White);
  EXPECT_EQ(image.GetColor(), colors::White);
}

}  // namespace
}  // namespace mg::test
