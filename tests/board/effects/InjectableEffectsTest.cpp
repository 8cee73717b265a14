/*
 * Drives the field's effects through a real scene: bursts that are created and removed again, a
 * sweep that is reused, and the camera shake. The fixture builds an effects object by hand with
 * short lifetimes, so the tests can step time past each of them. The last test instead loads the
 * packaged object and checks that its references and lifetimes are filled in.
 */
#include "board/effects/InjectableEffects.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "../../core/components/HostFixture.h"
#include "board/effects/PresentationComponents.h"
#include "core/context/ContextViews.h"
#include "platform/di/Injector.h"
#include "platform/world/Animator.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/WorldComponents.h"

namespace mg::test {
namespace {

class InjectableEffectsTest : public test::HostFixture {
 protected:
  InjectableEffectsTest() {
    RegisterWorldComponents();
    RegisterPresentationComponents();
    // The injector is bound to itself, so that whatever is resolved through it can ask for the
    // injector too.
    injector.Bind<Injector>().ToValue(injector);
    ContextViews::Of(host.Scenes()).SetInjector(&injector);

    GameObject& camera = Make("Camera");
    camera.transform().SetPosition(cameraAt);
    camera.AddComponent<CameraComponent>();
    shaker = &camera.AddComponent<CameraShaker>();

    GameObject& root = Make("Effects");
    // Kept inactive while its fields are filled in and switched on at the end, so the component
    // starts with its effects, lifetimes and handles already in place.
    root.SetActive(false);
    effects = &root.AddComponent<InjectableEffects>();
    effects->halveHPEffect = "Effects/HalveHP";
    effects->halveHPEffectLifetime = 0.5f;
    effects->mergeEffect = "Effects/Merge";
    effects->mergeEffectLifetime = 1.0f;
    effects->cameraShaker = Handle<CameraShaker>(shaker);
    GameObject& sweep = host.Scenes().Instantiate("Effects/DestroyLine", &root.transform());
    effects->destroyLineEffect = Handle<GameObject>(&sweep);
    root.SetActive(true);
    Frames(1);
  }
  // The injector is a member here and goes away before the host in the base class, so the scenes
  // must let go of it first or they would keep a pointer to a destroyed object.
  ~InjectableEffectsTest() override { ContextViews::Of(host.Scenes()).SetInjector(nullptr); }

  const glm::vec3 cameraAt{0.0f, 19.0f, -10.6f};
  Injector injector;
  InjectableEffects* effects = nullptr;
  CameraShaker* shaker = nullptr;
};

TEST_F(InjectableEffectsTest, ItServesItselfOnceStartedAndItsBurstsLiveForTheirLifetime) {
  ASSERT_TRUE(effects->IsBoundAsView());
  EXPECT_EQ(injector.Get<InjectableEffects>().get(), effects);

  const glm::vec3 block(1.0f, 0.5f, 4.0f);
  // The sweep is already a child, so new bursts are found by counting from here rather than from
  // zero.
  const int before = effects->transform().ChildCount();
  effects->HalveHPEffect(block);
  ASSERT_EQ(effects->transform().ChildCount(), before + 1);
  Transform& burst = effects->transform().GetChild(before);
  EXPECT_NEAR(glm::length(burst.Position() - block), 1.0f, 1e-4f) << "one unit off the block";
  // A dot product of 1 between two unit vectors means the same direction, so the burst lies on the
  // line from the block to the camera.
  EXPECT_NEAR(glm::dot(glm::normalize(burst.Position() - block), glm::normalize(cameraAt - block)), 1.0f, 1e-4f)
      << "toward the camera";
  // Handles are used because they turn false once their object is gone, whereas the plain
  // reference could not be asked after that.
  Handle<GameObject> halve(&burst.gameObject());

  effects->PlayMergeEffect(block);
  Handle<GameObject> merge(&effects->transform().GetChild(before + 1).gameObject());
  EXPECT_NEAR(glm::length(merge->transform().Position() - block), 0.0f, 1e-4f);

  // At 0.6 seconds the first burst is past its 0.5 but the merge burst, with 1.0, is still there.
  // Another 0.5 makes 1.1, which ends that one too.
  Seconds(0.6);
  EXPECT_FALSE(halve) << "gone after its lifetime";
  EXPECT_TRUE(merge);
  Seconds(0.5);
  EXPECT_FALSE(merge);
}

TEST_F(InjectableEffectsTest, ASecondSweepRestartsFromTheBeginningAtTheNewRow) {
  GameObject& sweep = *effects->destroyLineEffect;
  Animator& animator = *sweep.GetComponent<Animator>();
  effects->DestroyLineEffect(2.0f);
  EXPECT_TRUE(sweep.ActiveSelf());
  Frames(1);
  EXPECT_FLOAT_EQ(animator.GetFloat("alpha"), 1.0f);
  Frames(15);
  // The value after 15 frames is kept as a yardstick: the second sweep has to reach nearly the
  // same alpha after as many frames, which shows it runs from the beginning at normal speed.
  const float halfway = animator.GetFloat("alpha");
  EXPECT_LT(halfway, 0.5f) << "the first sweep is under way";

  // Called while the first sweep is still playing, on an object that is already active, so
  // activation alone could not restart the animation.
  effects->DestroyLineEffect(5.5f);
  EXPECT_EQ(sweep.transform().Position(), glm::vec3(0.0f, 0.0f, 5.5f)) << "the row goes to z";
  Frames(1);
  EXPECT_FLOAT_EQ(animator.GetFloat("alpha"), 1.0f) << "back at its start";
  EXPECT_FLOAT_EQ(animator.GetFloat("scale"), 0.3f);
  Frames(15);
  EXPECT_NEAR(animator.GetFloat("alpha"), halfway, 0.05f) << "and played as the first";
  Seconds(1);
  EXPECT_FLOAT_EQ(animator.GetFloat("alpha"), 0.0f);
}

TEST_F(InjectableEffectsTest, ShakeCameraShakesTheCameraAndAMissingPieceIsSkipped) {
  effects->ShakeCamera();
  Frames(3);
  EXPECT_GT(glm::length(shaker->transform().Position() - cameraAt), 0.0f);
  Seconds(shaker->duration + 0.1);
  EXPECT_LT(glm::length(shaker->transform().Position() - cameraAt), 1e-5f);

  // Both handles and the effect name are emptied, and the calls below must then return without
  // creating a child or failing.
  effects->cameraShaker = Handle<CameraShaker>();
  effects->destroyLineEffect = Handle<GameObject>();
  effects->halveHPEffect.clear();
  const int children = effects->transform().ChildCount();
  effects->ShakeCamera();
  effects->DestroyLineEffect(1.0f);
  effects->HalveHPEffect(glm::vec3(0.0f));
  EXPECT_EQ(effects->transform().ChildCount(), children);
}

TEST_F(InjectableEffectsTest, ThePackagedEffectsObjectIsWiredToItsSweepAndBursts) {
  GameObject& made = host.Scenes().Instantiate("Effects/FieldEffects");
  auto* packaged = made.GetComponent<InjectableEffects>();
  ASSERT_NE(packaged, nullptr);
  ASSERT_TRUE(packaged->destroyLineEffect);
  EXPECT_NE(packaged->destroyLineEffect->GetComponent<Animator>(), nullptr);
  EXPECT_FALSE(packaged->destroyLineEffect->ActiveSelf()) << "hidden until the first sweep";
  EXPECT_GT(packaged->halveHPEffectLifetime, 0.0f);
  EXPECT_GT(packaged->mergeEffectLifetime, 0.0f);
  Frames(1);
  // Needs the frame above first, so that the packaged object has started before it is asked to
  // play.
  packaged->DestroyLineEffect(3.0f);
  packaged->PlayMergeEffect(glm::vec3(0.0f));
  Frames(2);
  EXPECT_TRUE(packaged->destroyLineEffect->ActiveSelf());
}

}  // namespace
}  // namespace mg::test
