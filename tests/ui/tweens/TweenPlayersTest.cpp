/*
 * Checks the tween players for scale, image alpha, material colour and material alpha, each set up
 * from JSON fields as a layout would do it. A player takes its resting value on the first frame,
 * then plays forward, in reverse or in a loop. The tests step the clock and read the result from
 * the object itself. One counter in the fixture collects the completions, so a test can tell a
 * tween that ended from one that was replaced or never began.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "../../core/components/HostFixture.h"
#include "core/helpers/TweenExtensions.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Image.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "ui/tweens/TweenAnimationFade.h"
#include "ui/tweens/TweenAnimationMaterialColor.h"
#include "ui/tweens/TweenAnimationMaterialFade.h"
#include "ui/tweens/TweenAnimationScale.h"

namespace mg::test {
namespace {

class TweenPlayersTest : public HostFixture {
 protected:
  // The fields are read before a frame has run, so the player's start already sees them. The
  // subscription lasts as long as the player does, and all players made in one test add to the
  // same counter.
  template <typename Player>
  Player& MakePlayer(GameObject& object, const nlohmann::json& fields) {
    Player& player = object.AddComponent<Player>();
    player.ReadFields(fields);
    player.OnCompleted.Subscribe(player.GetLifetime().Watch(), [this] { ++completed; });
    return player;
  }
  // The engine is reached through an object of the scene, so a throwaway one is created for each
  // call.
  TweenEngine& Tweens() { return Extensions::TweenEngineOf(scene.Manager().CreateGameObject("probe")); }

  int completed = 0;
};

void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Only x and y are compared; z is left out of the check.
void ExpectScale(const Transform& t, float s) {
  EXPECT_NEAR(t.LocalScale().x, s, 1e-4f);
  EXPECT_NEAR(t.LocalScale().y, s, 1e-4f);
}

// Turning the player on or off acts on a change of state. Repeating the same state neither
// restarts the tween nor raises another completion.
TEST_F(TweenPlayersTest, ScaleEnabledPlaysOnceWhenTurnedOnTwiceAndInReverseWhenTurnedOff) {
  GameObject& panel = Make("Panel");
  auto& player = MakePlayer<TweenAnimationScale>(
      panel, {{"playOnAwake", false}, {"startValue", {0.5, 0.5, 1}}, {"endValue", {1, 1, 1}}, {"duration", 0.5},
              {"disableDuration", 0.25}, {"easeFunction", "Linear"}});
  Frames(1);
  ExpectScale(panel.transform(), 0.5f);  // set on start, nothing played

  player.SetAnimationEnabled(true);
  Seconds(0.25);
  const float midway = panel.transform().LocalScale().x;
  // Half of the 0.5 seconds have passed, so the linear scale is near 0.75.
  EXPECT_GT(midway, 0.55f);
  player.SetAnimationEnabled(true);  // already on: the running tween goes on
  Frames(1);
  // A restart would have thrown the scale back to about 0.5, below the midway value.
  EXPECT_GT(panel.transform().LocalScale().x, midway);
  Seconds(0.5);
  ExpectScale(panel.transform(), 1);
  EXPECT_EQ(completed, 1);

  player.SetAnimationEnabled(false);
  Seconds(0.1);
  EXPECT_LT(panel.transform().LocalScale().x, 1);
  // The way back uses disableDuration. After 0.35 seconds in all, a reverse of 0.25 has ended,
  // while one taking the forward 0.5 would still be on its way.
  Seconds(0.25);
  ExpectScale(panel.transform(), 0.5f);
  EXPECT_EQ(completed, 2);
  player.SetAnimationEnabled(false);
  Seconds(0.5);
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(player.AnimationEnabled());
}

// playOnAwake is left out of the fields here, and the player starts by itself. Five seconds hold
// about 16 passes of 0.3 after the delay, and none of them counts as a completion.
TEST_F(TweenPlayersTest, APlayerPlaysOnAwakeAndALoopedOneNeverEnds) {
  GameObject& pulse = Make("Pulse");
  auto& player = MakePlayer<TweenAnimationScale>(
      pulse, {{"startValue", {1, 1, 1}}, {"endValue", {1.2, 1.2, 1.2}}, {"duration", 0.3}, {"isLooped", true},
              {"loopType", "Yoyo"}, {"delay", 0.1}});
  Frames(1);
  EXPECT_EQ(player.Loops(), -1);
  EXPECT_TRUE(player.Current().IsActive());
  Seconds(5);
  EXPECT_TRUE(player.Current().IsActive());
  EXPECT_EQ(completed, 0);
  player.Stop(false);
  EXPECT_FALSE(player.Current().IsActive());
}

// The default of 0.3 differs from both ends of the fade, so the first check can tell the resting
// alpha from the start of a play.
TEST_F(TweenPlayersTest, AFadeStartsAtItsDefaultAndASecondPlayReplacesTheFirst) {
  GameObject& glow = Make("Glow");
  Image& image = glow.AddComponent<Image>();
  auto& fade = MakePlayer<TweenAnimationFade>(
      glow, {{"playOnAwake", false}, {"defaultValue", 0.3}, {"startValue", 0.0}, {"endValue", 1.0}, {"duration", 0.5}});
  Frames(1);
  EXPECT_FLOAT_EQ(image.Alpha(), 0.3f);

  fade.Play();
  Seconds(0.2);
  // The first fade is still running, 0.2 into its 0.5 seconds. It has to be removed, not just
  // joined by a second one.
  fade.Play();
  EXPECT_FLOAT_EQ(image.Alpha(), 0) << "each play starts at startValue";
  EXPECT_EQ(Tweens().TweensOf(image).size(), 1u) << "two fades would fight over the alpha";
  Seconds(0.6);
  EXPECT_NEAR(image.Alpha(), 1, 1e-4f);
  EXPECT_EQ(completed, 0) << "a fade raises no completion";
}

// Two renderers share one material, so a player that wrote to the shared material would show up on
// the object it does not belong to.
class MaterialPlayersTest : public TweenPlayersTest {
 protected:
  // The members below have their initialisers run before this body, so the material and both
  // objects already exist here.
  MaterialPlayersTest() {
    shared->SetBaseColor(Color(0.2f, 0.4f, 0.6f, 1));
    for (GameObject* object : {&mine, &other}) object->AddComponent<MeshRenderer>().SetSharedMaterial(shared);
  }
  Color Mine() { return mine.GetComponent<MeshRenderer>()->Look().color; }

  std::shared_ptr<Material> shared = std::make_shared<Material>("Shared");
  GameObject& mine = Make("Mine");
  GameObject& other = Make("Other");
};

TEST_F(MaterialPlayersTest, TheColourPlayerTintsItsOwnCopyForwardAndBackRaisingCompletedEachTime) {
  auto& player = MakePlayer<TweenAnimationMaterialColor>(
      mine, {{"playOnAwake", false}, {"startValue", "#FF0000FF"}, {"endValue", "#00FF00FF"}, {"duration", 0.4},
             {"disableDuration", 0.2}});
  Frames(1);
  // The copy is made at the start, before anything plays, because the start colour is applied at
  // that point.
  EXPECT_TRUE(mine.GetComponent<MeshRenderer>()->HasOwnMaterial());
  ExpectColor(Mine(), colors::Red);
  EXPECT_EQ(shared->BaseColor(), Color(0.2f, 0.4f, 0.6f, 1)) << "the shared material is never recoloured";

  player.SetAnimationEnabled(true);
  Seconds(0.5);
  ExpectColor(Mine(), colors::Green);
  EXPECT_EQ(completed, 1);
  // Turning off plays from green back to red and counts as a completion of its own.
  player.SetAnimationEnabled(false);
  Seconds(0.3);
  ExpectColor(Mine(), colors::Red);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(other.GetComponent<MeshRenderer>()->Look().color, Color(0.2f, 0.4f, 0.6f, 1));
}

// The alpha is the one channel that moves; red and blue must come out of both directions as they
// went in.
TEST_F(MaterialPlayersTest, TheFadePlayerMovesTheAlphaOnlyAndReversesFromWhereItIs) {
  auto& player = MakePlayer<TweenAnimationMaterialFade>(
      mine, {{"playOnAwake", false}, {"startValue", 0.0}, {"endValue", 1.0}, {"duration", 0.4},
             {"disableDuration", 0.4}, {"easeFunction", "Linear"}});
  Frames(1);
  EXPECT_EQ(player.StartColor(), Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_NEAR(Mine().a, 0, 1e-4f);

  player.Play();
  // Half of the 0.4 seconds gives an alpha of about 0.5 with linear easing.
  Seconds(0.2);
  const float halfway = Mine().a;
  EXPECT_GT(halfway, 0.3f);
  player.PlayReverse();
  // One frame tells the possible starts apart: from the end value the alpha would be above
  // halfway, and from the start value it would be below 0.2.
  Frames(1);
  EXPECT_LT(Mine().a, halfway) << "the reverse starts where the fade stood";
  EXPECT_GT(Mine().a, 0.2f);
  Seconds(0.5);
  EXPECT_NEAR(Mine().a, 0, 1e-4f);
  EXPECT_FLOAT_EQ(Mine().r, 0.2f);
  EXPECT_FLOAT_EQ(Mine().b, 0.6f);
  EXPECT_EQ(completed, 1) << "the replaced fade never completed";
}

// Neither player turns playOnAwake off, so the automatic start, the switch and the direct reverse
// are all tried on an object with no renderer to act on.
TEST_F(TweenPlayersTest, MaterialPlayersWithoutARendererPlayNothing) {
  GameObject& bare = Make("Bare");
  auto& colour = MakePlayer<TweenAnimationMaterialColor>(bare, {{"duration", 0.1}});
  auto& fade = MakePlayer<TweenAnimationMaterialFade>(bare, {{"duration", 0.1}});
  Frames(1);
  colour.SetAnimationEnabled(true);
  fade.PlayReverse();
  Seconds(0.5);
  EXPECT_FALSE(colour.Current().IsActive());
  EXPECT_FALSE(fade.Current().IsActive());
  EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace mg::test
