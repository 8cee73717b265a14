/*
 * Runs the object and tween extensions against a real scene and tween engine, with time moved by
 * hand. The fixture provides its engine as a service of the scene manager, since the fade and
 * punch calls are given none, and Play then drives the tweens they return. The first tests cover
 * component lookup, child creation and layers, which need no time. The later ones check when a
 * tween first touches its target, what its completion does, and what happens when it is stopped or
 * its target is destroyed.
 */
#include <algorithm>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "core/helpers/ObjectExtensions.h"
#include "core/helpers/TweenExtensions.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/SceneManager.h"
#include "platform/async/Timers.h"
#include "platform/random/RandomSource.h"
#include "platform/time/TestClock.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg::test {
namespace {

struct Marker : Component {};
struct OtherMarker : Component {};

// Members are built in declaration order and destroyed in reverse, so the clock must precede the
// timers and the timers the engine, each of which is built on the one before.
struct ExtensionsFixture : ::testing::Test {
  SceneManager manager;
  Scene& scene = manager.CreateScene("Test");
  TestClock clock;
  Timers timers{clock};
  TweenEngine tweens{timers, std::make_shared<RandomSource>(1)};

  ExtensionsFixture() { manager.ProvideService(tweens); }

  GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
    return manager.CreateGameObject(name, parent != nullptr ? &parent->transform() : nullptr);
  }
  // Splits the time into equal steps, so a tween passes through intermediate states as it would
  // over several frames. Both arguments of Update get the same step.
  void Play(float seconds, int steps = 10) {
    for (int i = 0; i < steps; ++i) tweens.Update(seconds / steps, seconds / steps);
  }
  // Layers are reached through static calls, so their state would otherwise outlast the fixture.
  void TearDown() override { Layers::Reset(); }
};

// Uses an absolute tolerance, which suits values near 0 that come out of transforms and tweens.
void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(ExtensionsFixture, ComponentQueriesAndAddingOnce) {
  GameObject& root = Make("Root");
  GameObject& child = Make("Child", &root);
  GameObject& hidden = Make("Hidden", &child);
  hidden.SetActive(false);
  root.SetActive(false);  // an inactive ancestor still counts as having what it holds
  root.AddComponent<Marker>();
  Marker& deep = hidden.AddComponent<Marker>();

  EXPECT_TRUE(Extensions::HasComponent<Marker>(root));
  EXPECT_FALSE(Extensions::HasComponent<Marker>(child));
  EXPECT_TRUE(Extensions::HasNotComponent<Marker>(child));
  // Child has no Marker of its own; the one on the inactive Root is found by going up.
  EXPECT_TRUE(Extensions::HasComponentInParent<Marker>(child));
  EXPECT_FALSE(Extensions::HasComponentInParent<OtherMarker>(hidden));

  OtherMarker& added = Extensions::AddOrGetComponent<OtherMarker>(child);
  // The second call must return the first component; the count below confirms that no duplicate
  // was added.
  EXPECT_EQ(&Extensions::AddOrGetComponent<OtherMarker>(child), &added);
  EXPECT_EQ(child.GetComponents<OtherMarker>().size(), 1u);

  // The search starts at Child, the owner of added, and goes down into the inactive Hidden.
  EXPECT_EQ(Extensions::GetInactiveComponentInChildren<Marker>(added), &deep);
  // The starting object is searched too, and comes before its descendants: Root's own Marker wins
  // over the deeper one.
  EXPECT_EQ(Extensions::GetInactiveComponentInChildren<Marker>(*root.GetComponent<Marker>()),
            root.GetComponent<Marker>());
  // The only OtherMarker sits on Child, above Hidden, and this search does not go up.
  EXPECT_EQ(Extensions::GetInactiveComponentInChildren<OtherMarker>(deep), nullptr);

  EXPECT_EQ(Extensions::rectTransform(added), nullptr);
  RectTransform& rect = child.AddComponent<RectTransform>();
  EXPECT_EQ(Extensions::rectTransform(added), &rect);
}

TEST_F(ExtensionsFixture, AddChildKeepsTheNewObjectAtTheWorldOrigin) {
  GameObject& parent = Make("Parent");
  // Position, rotation and uneven scale all differ from the defaults, so a child that merely
  // inherited them would fail each check below.
  parent.transform().SetLocalPosition({5, 2, -1});
  parent.transform().SetLocalRotation(AngleAxis(90, {0, 1, 0}));
  parent.transform().SetLocalScale({2, 4, 0.5f});

  GameObject& child = Extensions::AddChild(parent, "Anchor");
  EXPECT_EQ(child.Name(), "Anchor");
  EXPECT_EQ(child.Parent(), &parent);
  ExpectVec(child.transform().Position(), {0, 0, 0});
  ExpectVec(child.transform().LossyScale(), {1, 1, 1});
  const glm::quat world = child.transform().Rotation();
  // q and -q are the same rotation, so only the size of w counts; 1 means no rotation.
  EXPECT_NEAR(std::abs(world.w), 1.0f, 1e-5f);
}

TEST_F(ExtensionsFixture, MoveToLayerMovesTheWholeTreeUnlessTheObjectIsAlreadyThere) {
  const int ui = Layers::NameToLayer("UI");
  const int water = Layers::NameToLayer("Water");

  GameObject& root = Make("Root");
  GameObject& child = Make("Child", &root);
  GameObject& grandChild = Make("GrandChild", &child);
  // Neither an inactive child nor a grandchild that begins on another layer may be passed over.
  child.SetActive(false);
  grandChild.SetLayer(ui);
  Extensions::MoveToLayer(root, "Water");
  EXPECT_EQ(root.Layer(), water);
  EXPECT_EQ(child.Layer(), water);
  EXPECT_EQ(grandChild.Layer(), water);

  // Already on the layer: descendants on other layers stay where they are.
  GameObject& onUi = Make("OnUi");
  onUi.SetLayer(ui);
  GameObject& defaultChild = Make("DefaultChild", &onUi);
  Extensions::MoveToLayer(onUi, "UI");
  EXPECT_EQ(onUi.Layer(), ui);
  // A new object starts on layer 0, and the early exit leaves it there.
  EXPECT_EQ(defaultChild.Layer(), 0);

  EXPECT_THROW(Extensions::MoveToLayer(root, "NoSuchLayer"), std::invalid_argument);
  // The failed call must not have moved Root before it threw.
  EXPECT_EQ(root.Layer(), water);
}

TEST_F(ExtensionsFixture, FadeInActivatesAndFadesFromZeroToOne) {
  GameObject& window = Make("Window");
  CanvasGroup& group = window.AddComponent<CanvasGroup>();
  group.SetAlpha(0.6f);
  window.SetActive(false);

  Tween tween = Extensions::FadeIn(group, 0.5f);
  EXPECT_TRUE(window.ActiveSelf());
  // FadeIn sets alpha to 0 in the call itself, before any update, so the window does not flash at
  // its old 0.6 when it is activated.
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  Play(0.25f);
  EXPECT_GT(group.Alpha(), 0.0f);
  EXPECT_LT(group.Alpha(), 1.0f);
  // 0.25 + 0.3 = 0.55 s, just past the duration of 0.5 s.
  Play(0.3f);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_TRUE(window.ActiveSelf());
}

TEST_F(ExtensionsFixture, FadeOutStartsFromOneAndDeactivatesUnlessItsCompletionIsReplaced) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "completion replaced" : "own completion");
    GameObject& window = Make("Window");
    CanvasGroup& group = window.AddComponent<CanvasGroup>();
    group.SetAlpha(0.2f);

    bool replacementRan = false;
    Tween tween = Extensions::FadeOut(group, 1.0f);
    // OnComplete holds a single callback, so setting one here displaces the one from FadeOut that
    // deactivates the window.
    if (replaced) tween.OnComplete([&] { replacementRan = true; });
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f);  // nothing happens before the tween starts

    tweens.Update(0.01f, 0.01f);
    // After 0.01 s of a 1 s fade alpha is still close to its start. Above 0.9 is possible only if
    // the start was set to 1 when the tween began.
    EXPECT_GT(group.Alpha(), 0.9f);  // started from 1, not from 0.2
    Play(1.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    // The window stays active exactly when the deactivating callback was replaced.
    EXPECT_EQ(window.ActiveSelf(), replaced);
    EXPECT_EQ(replacementRan, replaced);
  }
}

TEST_F(ExtensionsFixture, FadeOutOfADestroyedGroupCallsNothingBack) {
  GameObject& window = Make("Window");
  CanvasGroup& group = window.AddComponent<CanvasGroup>();
  Tween tween = Extensions::FadeOut(group, 0.2f);
  Play(0.1f);
  // The group goes halfway through the fade. The updates after EndOfFrame must not touch it, and
  // the tween ends as inactive without ever counting as complete.
  manager.Destroy(window);
  manager.EndOfFrame();
  Play(0.5f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsComplete());
}

TEST_F(ExtensionsFixture, DoPunchScalesOutAndBack) {
  GameObject& icon = Make("Icon");
  Tween tween = Extensions::DoPunch(icon, 1.5f, 0.4f);
  Play(0.4f, 40);
  // The first 0.4 s lead to the peak, where z is 0 because only x and y are scaled up. The same
  // time again leads back to full scale on all axes.
  ExpectVec(icon.transform().LocalScale(), {1.5f, 1.5f, 0}, 1e-3f);
  Play(0.4f, 40);
  ExpectVec(icon.transform().LocalScale(), {1, 1, 1}, 1e-3f);
  EXPECT_TRUE(tween.IsComplete());
}

TEST_F(ExtensionsFixture, PunchStopsRunningTweensWhereTheyStandAndResetsTheScale) {
  GameObject& hint = Make("Hint");
  GameObject& other = Make("Other");
  Transform& transform = hint.transform();
  bool moveCompleted = false;
  // Two tweens on the same transform, one of them with a completion callback, show that Punch
  // stops them all and not just the scaling.
  Tween grow = tweens.Scale(transform, 3.0f, 1.0f);
  Tween move = tweens.LocalMove(transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
    moveCompleted = true;
  });
  Tween elsewhere = tweens.Scale(other.transform(), 2.0f, 1.0f);
  Play(0.5f);
  const glm::vec3 stoppedAt = transform.LocalPosition();

  // Stopping is not completing: the move keeps the position it had reached and its callback stays
  // silent. The scale is set to 1.2 at once, whatever the growing tween had left.
  Tween punch = Extensions::Punch(transform, 1.2f, 0.3f, 0.5f);
  EXPECT_FALSE(grow.IsActive());
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(moveCompleted);
  EXPECT_TRUE(elsewhere.IsActive());
  ExpectVec(transform.LocalScale(), {1.2f, 1.2f, 1.2f});
  ExpectVec(transform.LocalPosition(), stoppedAt);

  float largest = 0;
  // 55 steps of 0.01 s give 0.55 s, enough for the 0.5 s punch to finish. The largest scale is
  // recorded on the way, because the start and the end are both 1.2.
  for (int i = 0; i < 55; ++i) {
    tweens.Update(0.01f, 0.01f);
    largest = std::max(largest, transform.LocalScale().x);
  }
  EXPECT_GT(largest, 1.2f + 0.1f);  // it did pop out on the way
  EXPECT_TRUE(punch.IsComplete());
  ExpectVec(transform.LocalScale(), {1.2f, 1.2f, 1.2f}, 1e-3f);
  ExpectVec(transform.LocalPosition(), stoppedAt);
}

}  // namespace
}  // namespace mg::test
