#include <map>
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

std::vector<std::string> Names(const std::vector<Scene*>& scenes) {
  std::vector<std::string> names;
  for (Scene* scene : scenes) names.push_back(scene->Name());
  return names;
}

class SceneLoading : public ::testing::Test {
 protected:
  SceneLoading() {
    for (const char* name : {"Splash", "Loader", "Game"}) {
      manager.RegisterScene(name, [this, name](Scene& scene) {
        ++builds[name];
        GameObject& root = scene.CreateGameObject(std::string(name) + "Root");
        auto& recorder = root.AddComponent<Recorder>(log, name);
        recorder.label = std::string(name) + "!";  // set after AddComponent: Awake must still see it
      });
    }
  }
  EventLog log;  // outlives the manager, whose end calls OnDestroy
  std::map<std::string, int> builds;
  SceneManager manager;
};

TEST_F(SceneLoading, AdditiveLoadReportsProgressOverSeveralFrames) {
  manager.LoadScene("Splash");
  RunFrame(manager);
  log.Take();
  manager.SetLoadSteps(4);
  auto op = manager.LoadSceneAsync("Loader", LoadSceneMode::Additive);
  std::vector<float> progress{op->Progress()};
  while (!op->IsDone()) {
    EXPECT_EQ(builds["Loader"], 0);
    RunFrame(manager);
    progress.push_back(op->Progress());
  }
  EXPECT_THAT(progress, ElementsAre(0.0f, 0.25f, 0.5f, 0.75f, 1.0f));
  EXPECT_EQ(builds["Loader"], 1);
  EXPECT_FALSE(op->Failed());
  EXPECT_THAT(Names(manager.LoadedScenes()), ElementsAre("Splash", "Loader"));
  EXPECT_EQ(manager.GetActiveScene()->Name(), "Splash");
  // The new scene's objects woke together after the builder, and start in the next update.
  EXPECT_THAT(log.Take(), ElementsAre("Splash!.Start", "Splash!.Update", "Splash!.LateUpdate", "Splash!.Update", "Splash!.LateUpdate",
                                      "Splash!.Update", "Splash!.LateUpdate", "Splash!.Update", "Splash!.LateUpdate",
                                      "Loader!.Awake", "Loader!.OnEnable"));
  manager.UpdatePass();
  EXPECT_THAT(log.Take(), ElementsAre("Loader!.Start", "Splash!.Update", "Loader!.Update"));
}

TEST_F(SceneLoading, SingleLoadUnloadsEverythingButKeptObjects) {
  manager.LoadScene("Splash");
  manager.LoadScene("Loader", LoadSceneMode::Additive);
  manager.EndOfFrame();
  manager.EndOfFrame();
  GameObject* kept = manager.Find("LoaderRoot");
  ASSERT_NE(kept, nullptr);
  GameObject& keptChild = manager.CreateGameObject("KeptChild", &kept->transform());
  manager.DontDestroyOnLoad(keptChild);  // keeps the whole hierarchy
  Handle<GameObject> splash = manager.Find("SplashRoot")->GetHandle();
  log.Take();

  auto op = manager.LoadSceneAsync("Game");
  while (!op->IsDone()) manager.EndOfFrame();
  EXPECT_THAT(log.Take(), ElementsAre("Splash!.OnDisable", "Splash!.OnDestroy", "Game!.Awake", "Game!.OnEnable"));
  EXPECT_FALSE(splash.Valid());
  EXPECT_THAT(Names(manager.LoadedScenes()), ElementsAre("Game"));
  EXPECT_EQ(manager.GetActiveScene()->Name(), "Game");
  EXPECT_EQ(&kept->GetScene(), &manager.PersistentScene());
  EXPECT_TRUE(kept->ActiveInHierarchy());
  EXPECT_EQ(manager.Find("LoaderRoot/KeptChild"), &keptChild);
  EXPECT_EQ(manager.FindObjectsOfType<Recorder>().size(), 2u);  // kept objects are found too
}

TEST_F(SceneLoading, OperationsRunOneAfterAnotherInRequestOrder) {
  manager.SetLoadSteps(2);
  auto first = manager.LoadSceneAsync("Splash");
  auto second = manager.LoadSceneAsync("Loader", LoadSceneMode::Additive);
  manager.EndOfFrame();
  EXPECT_EQ(first->Progress(), 0.5f);
  EXPECT_EQ(second->Progress(), 0.0f);
  manager.EndOfFrame();
  EXPECT_TRUE(first->IsDone());
  EXPECT_FALSE(second->IsDone());
  manager.EndOfFrame();
  manager.EndOfFrame();
  EXPECT_TRUE(second->IsDone());
  EXPECT_EQ(manager.PendingOperations(), 0);
}

TEST_F(SceneLoading, UnloadDestroysTheScenesObjectsAndMovesTheActiveScene) {
  manager.LoadScene("Splash");
  manager.LoadScene("Game", LoadSceneMode::Additive);
  manager.EndOfFrame();
  manager.EndOfFrame();
  Handle<GameObject> root = manager.Find("SplashRoot")->GetHandle();
  log.Take();

  auto op = manager.UnloadSceneAsync("Splash");
  EXPECT_FALSE(op->IsDone());
  manager.EndOfFrame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Failed());
  EXPECT_FALSE(root.Valid());
  EXPECT_THAT(log.Take(), ElementsAre("Splash!.OnDisable", "Splash!.OnDestroy"));
  EXPECT_THAT(Names(manager.LoadedScenes()), ElementsAre("Game"));
  EXPECT_EQ(manager.GetActiveScene()->Name(), "Game");

  LogCapture capture;
  auto again = manager.UnloadSceneAsync("Splash");
  manager.EndOfFrame();
  EXPECT_TRUE(again->IsDone());
  EXPECT_TRUE(again->Failed());
  EXPECT_TRUE(capture.Contains("Scene 'Splash' cannot be unloaded"));
}

TEST_F(SceneLoading, CompletionCallbacksRunOnceAndRespectTheirOwner) {
  int calls = 0;
  int ownedCalls = 0;
  auto op = manager.LoadScene("Splash");
  op->OnCompleted([&] { ++calls; });
  {
    Lifetime owner;
    op->OnCompleted([&] { ++ownedCalls; }, owner.Watch());
  }
  manager.EndOfFrame();
  manager.EndOfFrame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ownedCalls, 0);
  op->OnCompleted([&] { ++calls; });  // already done: at once
  EXPECT_EQ(calls, 2);
}

TEST_F(SceneLoading, FailingBuilderFinishesTheOperationAsFailed) {
  LogCapture capture;
  manager.RegisterScene("Broken", [](Scene& scene) {
    scene.CreateGameObject("Partial");
    throw std::runtime_error("missing floor");
  });
  auto op = manager.LoadScene("Broken");
  manager.EndOfFrame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Failed());
  EXPECT_THAT(op->Error(), ::testing::HasSubstr("missing floor"));
  EXPECT_TRUE(capture.Contains("Building scene 'Broken' failed"));
  EXPECT_THROW(manager.LoadSceneAsync("Nowhere"), std::invalid_argument);
}

TEST_F(SceneLoading, FindOfTypeIgnoresInactiveAndDestroyedObjects) {
  Scene& scene = manager.CreateScene("Test");
  GameObject& active = scene.CreateGameObject("Active");
  auto& found = active.AddComponent<Recorder>();
  GameObject& inactive = scene.CreateGameObject("Inactive");
  inactive.SetActive(false);
  auto& hidden = inactive.AddComponent<Recorder>();
  GameObject& doomed = scene.CreateGameObject("Doomed");
  doomed.AddComponent<Recorder>();
  Destroy(&doomed);

  EXPECT_EQ(manager.FindFirstObjectOfType<Recorder>(), &found);
  EXPECT_THAT(manager.FindObjectsOfType<Recorder>(), ElementsAre(&found));
  EXPECT_THAT(manager.FindObjectsOfType<Recorder>(true), ElementsAre(&found, &hidden));
  EXPECT_EQ(manager.Find("Inactive"), nullptr);
  EXPECT_EQ(manager.Find("Active"), &active);
}

// The lists behind the search by type are made on the first search and then kept: what is
// added, removed, freed or taken off later must show in the next search, in the order added,
// for the type and for a base of it.
TEST_F(SceneLoading, FindOfTypeFollowsComponentsAddedAndRemovedAfterTheFirstSearch) {
  class DerivedRecorder : public Recorder {};
  Scene& scene = manager.CreateScene("Test");
  GameObject& firstObject = scene.CreateGameObject("First");
  auto& first = firstObject.AddComponent<Recorder>();
  EXPECT_THAT(manager.FindObjectsOfType<Recorder>(), ElementsAre(&first));
  EXPECT_THAT(manager.FindObjectsOfType<DerivedRecorder>(), ElementsAre());

  GameObject& second = scene.CreateGameObject("Second");
  auto& derived = second.AddComponent<DerivedRecorder>();
  auto& plain = second.AddComponent<Recorder>();
  EXPECT_THAT(manager.FindObjectsOfType<Recorder>(), ElementsAre(&first, &derived, &plain));
  EXPECT_THAT(manager.FindObjectsOfType<DerivedRecorder>(), ElementsAre(&derived));
  EXPECT_EQ(manager.FindFirstObjectOfType<DerivedRecorder>(), &derived);

  Destroy(&plain);  // one component: gone at once, freed at the end of the frame
  EXPECT_THAT(manager.FindObjectsOfType<Recorder>(), ElementsAre(&first, &derived));
  RunFrame(manager);
  EXPECT_THAT(manager.FindObjectsOfType<Recorder>(true), ElementsAre(&first, &derived));

  Destroy(&firstObject);  // freed with its component
  RunFrame(manager);
  auto& third = scene.CreateGameObject("Third").AddComponent<DerivedRecorder>();
  EXPECT_THAT(manager.FindObjectsOfType<Recorder>(), ElementsAre(&derived, &third));
  EXPECT_THAT(manager.FindObjectsOfType<DerivedRecorder>(), ElementsAre(&derived, &third));
  second.SetActive(false);
  EXPECT_THAT(manager.FindObjectsOfType<DerivedRecorder>(), ElementsAre(&third));
  EXPECT_THAT(manager.FindObjectsOfType<DerivedRecorder>(true), ElementsAre(&derived, &third));
}

TEST_F(SceneLoading, NewRootsGoToTheActiveScene) {
  Scene& first = manager.CreateScene("First");
  Scene& second = manager.CreateScene("Second");
  EXPECT_EQ(&manager.CreateGameObject("A").GetScene(), &first);
  EXPECT_TRUE(manager.SetActiveScene("Second"));
  GameObject& b = manager.CreateGameObject("B");
  EXPECT_EQ(&b.GetScene(), &second);
  manager.MoveGameObjectToScene(b, first);
  EXPECT_EQ(&b.GetScene(), &first);
  EXPECT_FALSE(manager.SetActiveScene("Missing"));
  EXPECT_FALSE(manager.SetActiveScene(manager.PersistentScene()));
}

}  // namespace
}  // namespace mg::test
