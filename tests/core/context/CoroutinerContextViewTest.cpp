/*
 * Work handed to the root component, whether repeated, queued from another thread or written as a
 * coroutine, is run by the host's frame loop. The tests pin down where it falls relative to the
 * update and late update of an ordinary component in the same scene. They also check that a
 * throwing action leaves the others running and that destroying the root drops its outstanding
 * work.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/context/CoroutinerContextView.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/SdlHostBackend.h"
#include "tests/platform/host/FrameProbe.h"
#include "PackagedResources.h"

namespace mg::test {
namespace {

// Calling this runs nothing yet; the first entry appears when the routine is started. The label is
// taken by value because it must survive the suspension, while the list is only pointed to and
// must outlive the routine.
Routine Record(std::vector<std::string>* order, std::string label) {
  order->push_back(label + " started");
  co_await NextUpdate{};
  order->push_back(label + " resumed");
}

class CoroutinerContextViewTest : public ::testing::Test {
 protected:
  CoroutinerContextViewTest() {
    host.Scenes().CreateScene("Loader");
    GameObject& object = host.Scenes().CreateGameObject("AppRoot");
    root = &object.AddComponent<CoroutinerContextView>(host.Routines(), host.Dispatcher());
    host.Scenes().CreateGameObject("Other").AddComponent<test::FrameProbe>(order);
  }

  // Declared ahead of the host, so the list is still there while the host and the components
  // writing to it are destroyed.
  std::vector<std::string> order;
  HostOptions options = [] {
    HostOptions made;
    made.resources = PackagedResources();
    return made;
  }();
  Host host{options, std::make_unique<SdlHostBackend>()};
  CoroutinerContextView* root = nullptr;
};

TEST_F(CoroutinerContextViewTest, TheRootsWorkRunsOnTheHostsDispatcherInFrameOrder) {
  LogCapture log;
  SetLogToStderr(false);
  root->PerformOnUpdate([&] { order.push_back("root update"); });
  root->PerformOnUpdate([] { throw std::runtime_error("root action broke"); });
  const UpdateActionId stopped = root->PerformOnUpdate([&] { order.push_back("stopped"); });
  root->PerformOnLateUpdate([&] { order.push_back("root late"); });
  root->StopAction(stopped);
  std::thread worker([&] {
    root->Enqueue([&] { order.push_back("queued from a worker"); });
    root->Enqueue(Record(&order, "queued routine"));
  });
  // Joining before the frame guarantees that both items are queued, in the order the worker added
  // them.
  worker.join();

  host.RunFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"queued from a worker", "queued routine started", "component update",
                                             "root update", "component late", "root late"}));
  order.clear();
  // The routine suspended in the first frame resumes after the update actions and before the late
  // ones.
  host.RunFrame();
  SetLogToStderr(true);
  EXPECT_EQ(order, (std::vector<std::string>{"component update", "root update", "queued routine resumed",
                                             "component late", "root late"}));
  EXPECT_EQ(log.Count("root action broke"), 2);  // logged each update; the others still run
}

TEST_F(CoroutinerContextViewTest, NothingOfADestroyedRootIsCalledBack) {
  root->PerformOnUpdate([&] { order.push_back("root update"); });
  root->PerformOnLateUpdate([&] { order.push_back("root late"); });
  // Starting runs the routine up to its first co_await, so its opening entry is written before the
  // root is destroyed; the resumption must never come.
  root->StartCoroutine(Record(&order, "routine"));
  root->DelayedInvoke([&] { order.push_back("delayed"); }, 0.5f);
  Destroy(&root->gameObject());
  root->Enqueue([&] { order.push_back("queued"); });
  root->Enqueue(Record(&order, "queued routine"));
  for (int i = 0; i < 60; ++i) host.RunFrame();
  EXPECT_EQ(order.front(), "routine started");
  // The probe on the other object keeps writing in each frame, so its entries are removed before
  // the root's are compared.
  std::erase_if(order, [](const std::string& entry) { return entry.starts_with("component"); });
  EXPECT_EQ(order, std::vector<std::string>{"routine started"}) << "only the other component runs on";
}

}  // namespace
}  // namespace mg::test
