/*
 * Pins down destruction in two stages: from the request on, handles, lookups and later callbacks
 * treat the target as gone, while OnDisable, OnDestroy and removal from the scene wait for
 * EndOfFrame. Tests build objects through the fixture's SceneManager, and Recorder components
 * write "label.Event" lines to the shared log. Take returns those lines and empties the log, so a
 * bare Take before the step under test drops the setup events.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestSupport.h"

namespace mg::test {
namespace {

using test::EventLog;
using test::Recorder;
using test::RunFrame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class Destruction : public ::testing::Test {
 protected:
  EventLog log;  // outlives the manager, whose end calls OnDestroy
  SceneManager manager;
  // Initialised from manager, so it must stay declared after it. Objects made through the manager
  // land here, which is why the tests read RootCount from it.
  Scene& scene = manager.CreateScene("Test");
};

TEST_F(Destruction, RequestedObjectCountsAsDestroyedAtOnce) {
  GameObject& object = manager.CreateGameObject("A");
  auto& recorder = object.AddComponent<Recorder>(log, "A");
  Handle<GameObject> objectHandle = object.GetHandle();
  Handle<Recorder> componentHandle(recorder);
  LifetimeWatch watch = recorder.GetLifetime().Watch();
  // A full frame first, so that Start is over and the log afterwards shows only what the request
  // causes.
  RunFrame(manager);
  log.Take();

  Destroy(&object);
  EXPECT_FALSE(objectHandle.Valid());
  EXPECT_FALSE(componentHandle);
  EXPECT_EQ(componentHandle.Get(), nullptr);
  EXPECT_FALSE(watch.Alive());  // callbacks registered with it are dropped from now on
  EXPECT_TRUE(object.IsDestroyed());
  EXPECT_TRUE(recorder.IsDestroyed());
  EXPECT_FALSE(object.ActiveInHierarchy());
  EXPECT_EQ(manager.FindFirstObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  // Get answers null for a dead target, but -> throws, so a caller that skips the check gets an
  // exception and not a null access.
  EXPECT_THROW(componentHandle->GetComponent<Recorder>(), DestroyedObjectError);
  EXPECT_THROW(object.AddComponent<Recorder>(), std::logic_error);

  // The rest of the frame no longer calls it; its own end comes at the end of the frame.
  manager.UpdatePass();
  manager.LateUpdatePass();
  EXPECT_THAT(log.Take(), IsEmpty());
  // Still a root at this point: the request marks the object, and only EndOfFrame takes it out of
  // the scene.
  EXPECT_EQ(scene.RootCount(), 1);
  manager.EndOfFrame();
  EXPECT_THAT(log.Take(), ElementsAre("A.OnDisable", "A.OnDestroy"));
  EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(Destruction, DestroyingAComponentLeavesItsObject) {
  GameObject& object = manager.CreateGameObject("A");
  auto& first = object.AddComponent<Recorder>(log, "First");
  object.AddComponent<Recorder>(log, "Second");
  log.Take();
  Destroy(&first);
  // The lookup passes over the requested component and gives the next match, though First is still
  // waiting for its end.
  EXPECT_EQ(object.GetComponent<Recorder>()->label, "Second");
  RunFrame(manager);
  // First was requested before its first frame, so it never starts; it had woken and been enabled,
  // so it still gets OnDisable and OnDestroy.
  EXPECT_THAT(log.Take(), ElementsAre("Second.Start", "Second.Update", "Second.LateUpdate", "First.OnDisable",
                                      "First.OnDestroy"));
  EXPECT_EQ(object.AllComponents().size(), 1u);
  EXPECT_FALSE(object.IsDestroyed());
}

TEST_F(Destruction, ParentAndChildRequestedInEitherOrderEndOnce) {
  for (bool childFirst : {true, false}) {
    SCOPED_TRACE(childFirst ? "child first" : "parent first");
    GameObject& parent = manager.CreateGameObject("P");
    parent.AddComponent<Recorder>(log, "P");
    GameObject& child = manager.CreateGameObject("C", &parent.transform());
    child.AddComponent<Recorder>(log, "C");
    log.Take();
    if (childFirst) {
      Destroy(&child);
      Destroy(&parent);
    } else {
      Destroy(&parent);
      Destroy(&child);
    }
    Destroy(&parent);  // twice is harmless
    manager.EndOfFrame();
    // Each ending must appear exactly once whatever the order of requests; whether parent or child
    // goes first is left open.
    EXPECT_THAT(log.Take(), UnorderedElementsAre("P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"));
    EXPECT_EQ(scene.RootCount(), 0);
  }
}

TEST_F(Destruction, DestroyRequestedFromOnDestroyEndsInTheSameFrame) {
  GameObject& first = manager.CreateGameObject("First");
  auto& recorder = first.AddComponent<Recorder>(log, "First");
  GameObject& second = manager.CreateGameObject("Second");
  second.AddComponent<Recorder>(log, "Second");
  GameObject* target = &second;
  // This request arrives while EndOfFrame is already ending First, so EndOfFrame has to pick up
  // requests made during its own work.
  recorder.onDestroy = [target] { Destroy(target); };
  log.Take();
  Destroy(&first);
  manager.EndOfFrame();
  EXPECT_THAT(log.Take(), ElementsAre("First.OnDisable", "First.OnDestroy", "Second.OnDisable", "Second.OnDestroy"));
  EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(Destruction, ObjectDestroyedMidPassMissesItsUpdate) {
  auto& first = manager.CreateGameObject("First").AddComponent<Recorder>(log, "First");
  GameObject& second = manager.CreateGameObject("Second");
  second.AddComponent<Recorder>(log, "Second");
  RunFrame(manager);
  log.Take();
  // First was created earlier and updates earlier, so the request falls before Second's turn in
  // the same pass.
  first.onUpdate = [&] { Destroy(&second); };
  RunFrame(manager);
  EXPECT_THAT(log.Take(), ElementsAre("First.Update", "First.LateUpdate", "Second.OnDisable", "Second.OnDestroy"));
}

TEST_F(Destruction, UnloadingCopesWithDestroyRequestsFromOnDestroy) {
  manager.RegisterScene("Level", [this](Scene& level) {
    auto& first = level.CreateGameObject("First").AddComponent<Recorder>(log, "First");
    GameObject& second = level.CreateGameObject("Second");
    GameObject& child = manager.CreateGameObject("Child", &second.transform());
    child.AddComponent<Recorder>(log, "Child");
    // Capturing the reference child by reference binds to the object itself, so the hook stays
    // valid after this builder has returned.
    first.onDestroy = [&child] { Destroy(&child); };
  });
  manager.LoadScene("Level", LoadSceneMode::Additive);
  manager.EndOfFrame();
  log.Take();
  manager.UnloadSceneAsync("Level");
  manager.EndOfFrame();
  // The unload would end Child anyway, and First's hook asks for it as well; it must still end
  // exactly once.
  EXPECT_THAT(log.Take(), ElementsAre("First.OnDisable", "First.OnDestroy", "Child.OnDisable", "Child.OnDestroy"));
  EXPECT_EQ(manager.GetSceneByName("Level"), nullptr);
}

TEST_F(Destruction, ObjectThatNeverWokeGetsNoOnDestroy) {
  GameObject& object = manager.CreateGameObject("Sleeper");
  // Inactive before the component is added, so Awake never runs, and without Awake there is no
  // OnDisable or OnDestroy either.
  object.SetActive(false);
  object.AddComponent<Recorder>(log, "Sleeper");
  Destroy(&object);
  manager.EndOfFrame();
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(Destruction, DestroyedObjectsRefuseNewChildrenAndParents) {
  GameObject& doomed = manager.CreateGameObject("Doomed");
  GameObject& other = manager.CreateGameObject("Other");
  Destroy(&doomed);
  EXPECT_THROW(manager.CreateGameObject("Child", &doomed.transform()), std::logic_error);
  EXPECT_THROW(other.transform().SetParent(&doomed.transform()), std::logic_error);
  EXPECT_EQ(other.transform().Parent(), nullptr);
  manager.EndOfFrame();
  // Only Other is left: the refused Child must not have stayed behind as a stray root.
  EXPECT_EQ(scene.RootCount(), 1);
}

TEST_F(Destruction, HandlesCompareByTargetAndConvertToBase) {
  GameObject& object = manager.CreateGameObject("A");
  auto& recorder = object.AddComponent<Recorder>();
  Handle<Recorder> derived(recorder);
  Handle<Component> base = derived;
  EXPECT_EQ(base.Get(), &recorder);
  EXPECT_EQ(base.As<Recorder>().Get(), &recorder);
  EXPECT_TRUE(Handle<GameObject>(object) == object.GetHandle());
  EXPECT_FALSE(Handle<GameObject>() == object.GetHandle());
  Destroy(&recorder);
  // No frame has ended yet, so the request alone makes the handle equal to null, also through the
  // base type.
  EXPECT_TRUE(base == nullptr);
  EXPECT_TRUE(Handle<Component>(&recorder) == nullptr);  // a handle made after the request is invalid too
}

}  // namespace
}  // namespace mg::test
