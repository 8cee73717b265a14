/*
 * Drives an Animator by hand through states read from JSON and checks the values it blends, the
 * state it picks and what reaches the scene. Bools and triggers are set first; the following Step
 * picks the state and then moves time, so a Step of 0 changes state without moving anything.
 * Values start from where the last state left them. The fixture's object carries the animator, and
 * a mesh in a child object shows the effect of alpha. One test lets the world's clock do the
 * stepping.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "WorldTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/world/Animator.h"

namespace mg::test {
namespace {

// The block's danger blink and the defender's upgrade punch, as a template would give them.
const char* kStates = R"({
  "parameters": [ { "name": "danger", "type": "Bool" }, { "name": "frozen", "type": "Bool", "value": true },
                  { "name": "Upgrade", "type": "Trigger" }, { "name": "Unheard", "type": "Trigger" } ],
  "states": [
    { "name": "Calm", "values": { "alpha": 0 }, "duration": 0.5, "ease": "Linear" },
    { "name": "Danger", "when": "danger", "values": { "alpha": 1 }, "from": { "alpha": 0.2 }, "duration": 0.4,
      "loop": "PingPong", "ease": "Linear" },
    { "name": "Upgrade", "when": "Upgrade", "values": { "scale": 1.5 }, "duration": 0.1, "loop": "PingPong",
      "cycles": 2, "ease": "Linear" } ] })";

// Members are built in the order they are declared: the scaled object, its animator, then the glow
// under it. The constructor body runs last, so the states are read when the whole tree exists.
class Animators : public WorldFixture {
 protected:
  Animators() {
    animator.ReadFields(nlohmann::json::parse(kStates));
    glow.SetMesh(MeshKind::Disc);
  }
  // Scaled before the animator wakes: that is the scale "scale" multiplies.
  GameObject& object = [this]() -> GameObject& {
    GameObject& made = manager.CreateGameObject("Block");
    made.transform().SetLocalScale(glm::vec3(2));
    return made;
  }();
  Animator& animator = object.AddComponent<Animator>();
  MeshRenderer& glow = manager.CreateGameObject("Glow", &object.transform()).AddComponent<MeshRenderer>();
};

TEST_F(Animators, ParametersReadAsDeclaredAndUnknownNamesAreIgnored) {
  struct Case {
    const char* name;
    bool has;
    bool initially;
  } cases[] = {{"danger", true, false}, {"frozen", true, true}, {"Upgrade", true, false}, {"missing", false, false}};
  // An unknown name reads as false, the same as an unset bool, so HasParameter is what tells the
  // two apart.
  for (const Case& c : cases) {
    EXPECT_EQ(animator.HasParameter(c.name), c.has) << c.name;
    EXPECT_EQ(animator.GetBool(c.name), c.initially) << c.name;
  }
  animator.SetBool("danger", true);
  animator.SetBool("frozen", false);
  animator.SetBool("missing", true);
  animator.SetBool("Upgrade", true);  // a trigger is not a bool
  EXPECT_TRUE(animator.GetBool("danger"));
  EXPECT_FALSE(animator.GetBool("frozen"));
  EXPECT_FALSE(animator.GetBool("missing"));
  EXPECT_FALSE(animator.GetBool("Upgrade"));
  EXPECT_FALSE(animator.HasParameter("missing")) << "setting an unknown name does not make it";
}

TEST_F(Animators, ADangerBoolBlendsInAPulseAndOutAgain) {
  // Calm has no "when", so it plays while neither danger nor Upgrade asks for another state.
  animator.Step(0);
  EXPECT_EQ(animator.CurrentState(), "Calm");
  animator.Step(0.25f);
  EXPECT_NEAR(animator.GetFloat("alpha"), 0.5f, 1e-4f) << "halfway from resting 1 to 0";
  EXPECT_NEAR(glow.Opacity(), 0.5f, 1e-4f) << "alpha drives the drawables below the animator";
  animator.Step(0.5f);
  EXPECT_FLOAT_EQ(animator.GetFloat("alpha"), 0);
  EXPECT_FALSE(animator.IsMoving());

  animator.SetBool("danger", true);
  // The pulse rises from where alpha is (0) to 1, then swings between 1 and its "from" 0.2.
  struct Step {
    float seconds;
    float alpha;
  } steps[] = {{0.0f, 0.0f}, {0.2f, 0.5f}, {0.2f, 1.0f}, {0.2f, 0.6f}, {0.2f, 0.2f}, {0.2f, 0.6f}, {0.2f, 1.0f}};
  for (const Step& s : steps) {
    animator.Step(s.seconds);
    EXPECT_EQ(animator.CurrentState(), "Danger");
    EXPECT_NEAR(animator.GetFloat("alpha"), s.alpha, 1e-3f);
  }
  // That is 100 seconds, or 250 swings of 0.4 s, and alpha must still not drop below "from".
  for (int i = 0; i < 1000; ++i) animator.Step(0.1f);
  EXPECT_TRUE(animator.IsMoving()) << "a pulse with no cycle count never ends";
  EXPECT_GE(animator.GetFloat("alpha"), 0.2f - 1e-4f);

  animator.SetBool("danger", false);
  animator.Step(0);
  // Read after a Step of 0 has switched to Calm, so this is exactly where the new blend starts. A
  // quarter second is half of Calm's 0.5 s, hence the half below.
  const float from = animator.GetFloat("alpha");
  animator.Step(0.25f);
  EXPECT_EQ(animator.CurrentState(), "Calm");
  EXPECT_NEAR(animator.GetFloat("alpha"), from * 0.5f, 1e-3f) << "calming down starts where the pulse was";
}

TEST_F(Animators, ATriggerPlaysItsPunchOnceAndSelectionGoesOn) {
  animator.SetBool("danger", true);
  animator.Step(0.1f);
  animator.SetTrigger("Upgrade");
  animator.Step(0);
  // Upgrade wins although danger is still set.
  EXPECT_EQ(animator.CurrentState(), "Upgrade");
  animator.Step(0.05f);
  // Halfway through the 0.1 s rise, scale is 1.25, applied to the resting scale of 2.
  EXPECT_NEAR(object.transform().LocalScale().x, 2 * 1.25f, 1e-3f) << "scale multiplies the resting scale";
  animator.Step(0.05f);
  EXPECT_NEAR(animator.GetFloat("scale"), 1.5f, 1e-4f);
  // Two cycles are one rise and one fall, 0.2 s together. The state ends at 1 and leaves the
  // transform exactly as it was.
  animator.Step(0.1f);
  EXPECT_NEAR(animator.GetFloat("scale"), 1.0f, 1e-4f) << "there and back";
  EXPECT_EQ(object.transform().LocalScale(), glm::vec3(2));
  animator.Step(0.01f);
  EXPECT_EQ(animator.CurrentState(), "Danger") << "once played, the bool picks again";

  // A trigger nobody listens to is dropped and does not restart what plays.
  const float alpha = animator.GetFloat("alpha");
  animator.SetTrigger("Unheard");
  animator.Step(0);
  EXPECT_EQ(animator.CurrentState(), "Danger");
  EXPECT_FLOAT_EQ(animator.GetFloat("alpha"), alpha);
  animator.SetTrigger("Upgrade");
  // Set and reset fall between two steps, so the animator does not get to act on the trigger.
  animator.ResetTrigger("Upgrade");
  animator.Step(0);
  EXPECT_EQ(animator.CurrentState(), "Danger") << "a trigger taken back does not play";
}

// A finished state stops working its values out; what it holds must stay, and the next
// state must still start from it, however long the animator sat still.
TEST_F(Animators, AFinishedStateHoldsItsValuesUntilAnotherStatePlays) {
  // Longer than Calm's 0.5 s, so the state has finished and rests at alpha 0.
  animator.Step(0.6f);
  ASSERT_FALSE(animator.IsMoving());
  for (int i = 0; i < 100; ++i) animator.Step(0.1f);
  EXPECT_EQ(animator.CurrentState(), "Calm");
  EXPECT_FLOAT_EQ(animator.GetFloat("alpha"), 0);
  EXPECT_FLOAT_EQ(glow.Opacity(), 0);

  animator.SetBool("frozen", false);  // a bool no state reads: nothing restarts
  animator.SetBool("danger", false);  // the value it had
  animator.Step(0.1f);
  EXPECT_FALSE(animator.IsMoving());

  animator.SetTrigger("Upgrade");
  // The same Step picks the state and advances it: 0.05 of 0.1 s brings scale to 1.25.
  animator.Step(0.05f);
  EXPECT_EQ(animator.CurrentState(), "Upgrade");
  EXPECT_NEAR(animator.GetFloat("scale"), 1.25f, 1e-3f);
  // The punch has 0.15 s left. The rest of this half second plays in Calm, which must not flash
  // back to the resting alpha of 1.
  for (int i = 0; i < 10; ++i) animator.Step(0.05f);
  EXPECT_EQ(animator.CurrentState(), "Calm");
  EXPECT_FLOAT_EQ(animator.GetFloat("alpha"), 0) << "Calm comes back from what it held";
  EXPECT_EQ(object.transform().LocalScale(), glm::vec3(2));

  animator.SetBool("danger", true);
  animator.Step(0.2f);
  EXPECT_EQ(animator.CurrentState(), "Danger");
  EXPECT_NEAR(animator.GetFloat("alpha"), 0.5f, 1e-3f) << "the pulse rises from the held 0";
}

TEST_F(Animators, TheAnimatorRunsOnTheWorldsClock) {
  // A frame of zero length lets Calm begin before any time is counted.
  Frame(0);
  Frame(0.25);
  EXPECT_NEAR(animator.GetFloat("alpha"), 0.5f, 1e-3f);
  animator.unscaledTime = true;
  clock.SetTimeScale(0);
  Frame(0.1);
  // The blend has run 0.35 s of 0.5 in all, 0.25 scaled and 0.1 unscaled, so alpha is 1 - 0.7 =
  // 0.3.
  EXPECT_NEAR(animator.GetFloat("alpha"), 0.3f, 1e-3f) << "unscaled time runs while the game is paused";
  animator.unscaledTime = false;
  Frame(0.1);
  // Back on scaled time at scale 0, the frame adds nothing and alpha stays put.
  EXPECT_NEAR(animator.GetFloat("alpha"), 0.3f, 1e-3f);
}

// An ease or loop name that is not known must throw while the fields are read, not turn into a
// default.
TEST_F(Animators, AnUnknownEaseFailsTheFields) {
  Animator& other = object.AddComponent<Animator>();
  EXPECT_THROW(other.ReadFields(nlohmann::json::parse(R"({"states": [{"name": "A", "ease": "Wobbly"}]})")),
               std::invalid_argument);
  EXPECT_THROW(other.ReadFields(nlohmann::json::parse(R"({"states": [{"name": "A", "loop": "Sometimes"}]})")),
               std::invalid_argument);
}

}  // namespace
}  // namespace mg::test
