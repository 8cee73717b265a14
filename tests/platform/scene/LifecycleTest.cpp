/*
 * Fixes when a component's callbacks run. Awake and OnEnable follow at once when a component is
 * added to, or its object becomes, active; Start waits for an update pass and comes before the
 * first Update; LateUpdate has a pass of its own. Tests drive a SceneManager through whole frames
 * or single passes and compare the events that Recorder components leave in the shared log.
 * Activation, parenting, thrown exceptions, application events and component lookups are checked
 * on the same fixture.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "SceneTestSupport.h"

namespace mg::test {
namespace {

using test::EventLog;
using test::Recorder;
using test::RunFrame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Lifecycle : public ::testing::Test {
 protected:
  EventLog log;  // outlives the manager, whose end calls OnDestroy
  SceneManager manager;
  Scene& scene = manager.CreateScene("Test");
};

TEST_F(Lifecycle, ObjectMadeBeforeTheFrameRunsEveryCallbackInOrder) {
  GameObject& object = manager.CreateGameObject("A");
  object.AddComponent<Recorder>(log, "A");
  EXPECT_THAT(log.Take(), ElementsAre("A.Awake", "A.OnEnable"));

  // The two passes and EndOfFrame are called one by one here, so that each can be checked alone;
  // together they make up the first frame.
  manager.UpdatePass();
  EXPECT_THAT(log.Take(), ElementsAre("A.Start", "A.Update"));
  manager.LateUpdatePass();
  EXPECT_THAT(log.Take(), ElementsAre("A.LateUpdate"));
  manager.EndOfFrame();
  RunFrame(manager);
  EXPECT_THAT(log.Take(), ElementsAre("A.Update", "A.LateUpdate"));

  Destroy(&object);
  EXPECT_THAT(log.Take(), IsEmpty());  // deferred to the end of the frame
  RunFrame(manager);
  EXPECT_THAT(log.Take(), ElementsAre("A.OnDisable", "A.OnDestroy"));
  EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
  GameObject& object = manager.CreateGameObject("A");
  auto& a = object.AddComponent<Recorder>(log, "A");
  manager.UpdatePass();
  manager.LateUpdatePass();
  log.Take();

  bool added = false;
  a.onUpdate = [&] {
    // The hook runs on every Update; without this flag the second frame would create another B.
    if (added) return;
    added = true;
    manager.CreateGameObject("B").AddComponent<Recorder>(log, "B");
  };
  RunFrame(manager);
  // B wakes inside A's Update but has not started, so it gets neither Update nor LateUpdate in
  // this frame.
  EXPECT_THAT(log.Take(), ElementsAre("A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"));
  RunFrame(manager);
  EXPECT_THAT(log.Take(), ElementsAre("B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(Lifecycle, ComponentAddedInStartStartsInTheSamePass) {
  GameObject& object = manager.CreateGameObject("A");
  auto& a = object.AddComponent<Recorder>(log, "A");
  // Starts go on until none is waiting, and only then do Updates begin. B, added during A.Start,
  // therefore starts and updates in this pass, unlike a component added from an Update.
  a.onStart = [&] { object.AddComponent<Recorder>(log, "B"); };
  log.Take();
  manager.UpdatePass();
  EXPECT_THAT(log.Take(), ElementsAre("A.Start", "B.Awake", "B.OnEnable", "B.Start", "A.Update", "B.Update"));
}

TEST_F(Lifecycle, ActivationTogglesWakeOnceAndEnableEachTime) {
  GameObject& object = manager.CreateGameObject("A");
  object.SetActive(false);
  object.AddComponent<Recorder>(log, "A");
  RunFrame(manager);
  EXPECT_THAT(log.Take(), IsEmpty());

  // Takes effect inside the call: the events are in the log before any frame runs.
  object.SetActive(true);
  EXPECT_THAT(log.Take(), ElementsAre("A.Awake", "A.OnEnable"));
  object.SetActive(false);
  RunFrame(manager);  // an inactive object neither starts nor updates
  EXPECT_THAT(log.Take(), ElementsAre("A.OnDisable"));
  object.SetActive(true);
  RunFrame(manager);
  // The first Start comes only now, because the object was inactive during both earlier frames.
  EXPECT_THAT(log.Take(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
  object.SetActive(false);
  object.SetActive(true);
  RunFrame(manager);
  // Switching off and on between frames repeats OnDisable and OnEnable, but neither Awake nor
  // Start.
  EXPECT_THAT(log.Take(), ElementsAre("A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, DisabledComponentWakesButWaitsForEnableToStart) {
  GameObject& object = manager.CreateGameObject("A");
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>(log, "A");
  recorder.SetEnabled(false);
  object.SetActive(true);
  RunFrame(manager);
  // Awake needs only an active object; OnEnable, Start and the updates need the component itself
  // enabled too.
  EXPECT_THAT(log.Take(), ElementsAre("A.Awake"));
  EXPECT_FALSE(recorder.IsActiveAndEnabled());

  recorder.SetEnabled(true);
  RunFrame(manager);
  EXPECT_THAT(log.Take(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, ChildrenFollowTheirParentsActivation) {
  GameObject& parent = manager.CreateGameObject("Parent");
  parent.SetActive(false);
  GameObject& child = manager.CreateGameObject("Child", &parent.transform());
  child.AddComponent<Recorder>(log, "Child");
  // ActiveSelf is the child's own flag, still true; ActiveInHierarchy also depends on the parent,
  // which is off.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_THAT(log.Take(), IsEmpty());

  parent.SetActive(true);
  EXPECT_THAT(log.Take(), ElementsAre("Child.Awake", "Child.OnEnable"));

  // Moving under an inactive object disables; moving back enables.
  GameObject& shelf = manager.CreateGameObject("Shelf");
  shelf.SetActive(false);
  // The child's own flag is not touched; the move alone changes whether it is active in the
  // hierarchy, and the callback follows at once.
  child.transform().SetParent(&shelf.transform());
  EXPECT_THAT(log.Take(), ElementsAre("Child.OnDisable"));
  child.transform().SetParent(&parent.transform());
  EXPECT_THAT(log.Take(), ElementsAre("Child.OnEnable"));
}

TEST_F(Lifecycle, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  LogCapture capture;
  GameObject& object = manager.CreateGameObject("A");
  // Kept inactive until the hooks are set: on an active object Awake would run inside
  // AddComponent, before onAwake could be assigned.
  object.SetActive(false);
  auto& bad = object.AddComponent<Recorder>(log, "Bad");
  bad.onUpdate = [] { throw std::runtime_error("update failed on purpose"); };
  bad.onAwake = [] { throw std::runtime_error("awake failed on purpose"); };
  object.SetActive(true);
  manager.CreateGameObject("B").AddComponent<Recorder>(log, "Good");
  EXPECT_THAT(log.Take(), ElementsAre("Bad.Awake", "Bad.OnEnable", "Good.Awake", "Good.OnEnable"));

  RunFrame(manager);
  RunFrame(manager);
  // A throw ends only the callback it came from: Bad still gets its LateUpdate, Good its Update,
  // and Bad is called again in the next frame.
  EXPECT_THAT(log.Take(), ElementsAre("Bad.Start", "Good.Start", "Bad.Update", "Good.Update", "Bad.LateUpdate",
                                      "Good.LateUpdate", "Bad.Update", "Good.Update", "Bad.LateUpdate",
                                      "Good.LateUpdate"));
  EXPECT_EQ(capture.Count("update failed on purpose"), 2);
  EXPECT_EQ(capture.Count("awake failed on purpose"), 1);
  // One failed Awake and an Update that failed in each of two frames: 1 + 2 = 3.
  EXPECT_EQ(capture.CountAt(LogLevel::Exception), 3);
}

TEST_F(Lifecycle, QuitAndPauseReachLiveComponentsOnly) {
  struct Watcher : Component {
    int quits = 0;
    std::vector<bool> pauses;
    void OnApplicationQuit() override { ++quits; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  };
  auto& live = manager.CreateGameObject("Live").AddComponent<Watcher>();
  GameObject& sleeping = manager.CreateGameObject("Sleeping");
  sleeping.SetActive(false);
  auto& asleep = sleeping.AddComponent<Watcher>();
  // No frame has run, so these events reach a component that has not started yet; being active is
  // enough.
  manager.ApplicationPause(true);
  manager.ApplicationPause(false);
  manager.ApplicationQuit();
  EXPECT_THAT(live.pauses, ElementsAre(true, false));
  EXPECT_EQ(live.quits, 1);
  EXPECT_THAT(asleep.pauses, IsEmpty());
  EXPECT_EQ(asleep.quits, 0);
}

TEST_F(Lifecycle, ComponentQueriesSearchSelfChildrenAndParents) {
  struct Marker : Component {};
  // Derives from Marker, so a search for Marker finds a Special as well.
  struct Special : Marker {};
  GameObject& root = manager.CreateGameObject("Root");
  GameObject& child = manager.CreateGameObject("Child", &root.transform());
  GameObject& hidden = manager.CreateGameObject("Hidden", &child.transform());
  hidden.SetActive(false);
  auto& special = hidden.AddComponent<Special>();
  auto& marker = child.AddComponent<Marker>();

  EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &marker);
  // The only Special sits on an inactive object, which the search skips unless true is passed.
  EXPECT_EQ(root.GetComponentInChildren<Special>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Special>(true), &special);
  // Two matches: the Marker on Child and, since inactive objects are included, the Special on
  // Hidden.
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(special.GetComponentInParent<Marker>(), &marker);  // the hidden object itself is skipped
  EXPECT_EQ(special.GetComponentInParent<Marker>(true), &special);
  EXPECT_EQ(marker.GetComponent<Marker>(), &marker);
}

}  // namespace
}  // namespace mg::test
