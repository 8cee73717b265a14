// Each pass walks only the components whose type has that callback; what runs, and in what order,
// must stay what a walk over every component gives, whatever the callbacks add, remove or switch.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"
#include "SceneTestSupport.h"

namespace mg::test {
namespace {

using ::testing::ElementsAreArray;

// Base of the test components: each derived type overrides only some callbacks and notes them, so
// the log shows which passes reached it.
class Logged : public Component {
 public:
  // Needed for components made by type name, which get no constructor arguments; log and label are
  // filled in afterwards.
  Logged() = default;
  Logged(EventLog& log, std::string label) : log(&log), label(std::move(label)) {}
  EventLog* log = nullptr;
  std::string label;

 protected:
  void Note(const char* event) {
    // Until a component made by name or copied has been given its log, its callbacks write
    // nothing.
    if (log != nullptr) log->events.push_back(label + "." + event);
  }
};

class UpdateOnly : public Logged {
 public:
  using Logged::Logged;

 protected:
  void Update() override { Note("Update"); }
};

class LateOnly : public Logged {
 public:
  using Logged::Logged;

 protected:
  void LateUpdate() override { Note("LateUpdate"); }
};

class StartOnly : public Logged {
 public:
  using Logged::Logged;

 protected:
  void Start() override { Note("Start"); }
};

// No frame callback at all: only its switching shows.
class Quiet : public Logged {
 public:
  using Logged::Logged;

 protected:
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
};

// Callbacks that a look from outside the type cannot reach, inherit or tell apart.
class PrivateCallbacks : public Logged {
 public:
  using Logged::Logged;

 private:
  // Private overrides are still reached through the base class's virtual functions, so access here
  // must not decide whether a pass calls them.
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
};

// Declares no Update itself; the override sits in UpdateOnly, so looking only at what this class
// declares would miss it.
class FromMiddle : public UpdateOnly {
 public:
  using UpdateOnly::UpdateOnly;
};

class OverloadedUpdate : public Logged {
 public:
  using Logged::Logged;
  // Not an override, only a second function of the same name, which makes a plain
  // &OverloadedUpdate::Update ambiguous.
  void Update(float) {}

 protected:
  void Update() override { Note("Update"); }
};

class FramePasses : public ::testing::Test {
 protected:
  EventLog log;  // outlives the manager, whose end calls OnDestroy
  SceneManager manager;
  Scene& scene = manager.CreateScene("Test");
};

TEST_F(FramePasses, EveryTypeWithItsOwnCallbackIsCalledHoweverItIsMade) {
  // AddComponent by name and the copies made by Instantiate both depend on these registrations;
  // the cases without a copy use types or constructors that need none.
  ComponentRegistry::Register<PrivateCallbacks>("FramePassesTest.PrivateCallbacks");
  ComponentRegistry::Register<FromMiddle>("FramePassesTest.FromMiddle");
  const auto byName = [this](GameObject& object, const char* type, const char* label) {
    // The cast holds because both types made by name here derive from Logged.
    auto& made = static_cast<Logged&>(object.AddComponent(type));
    made.log = &log;
    made.label = label;
  };
  struct Case {
    const char* name;
    std::function<void(GameObject&)> make;
    std::vector<std::string> firstFrame;
    std::vector<std::string> withCopy;  // the next frame with a copy beside it (none: not copied)
  };
  const std::vector<Case> cases = {
      {"private callbacks", [&](GameObject& o) { o.AddComponent<PrivateCallbacks>(log, "P"); },
       {"P.Start", "P.Update", "P.LateUpdate"}, {}},
      {"an Update inherited from a class between", [&](GameObject& o) { o.AddComponent<FromMiddle>(log, "M"); },
       {"M.Update"}, {}},
      {"an Update beside an overload", [&](GameObject& o) { o.AddComponent<OverloadedUpdate>(log, "O"); },
       {"O.Update"}, {}},
      {"private callbacks, made by name and copied",
       [&](GameObject& o) { byName(o, "FramePassesTest.PrivateCallbacks", "P"); },
       {"P.Start", "P.Update", "P.LateUpdate"},
       {"copy.Start", "P.Update", "copy.Update", "P.LateUpdate", "copy.LateUpdate"}},
      {"an inherited Update, made by name and copied",
       [&](GameObject& o) { byName(o, "FramePassesTest.FromMiddle", "M"); },
       {"M.Update"},
       {"M.Update", "copy.Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& object = manager.CreateGameObject(c.name);
    c.make(object);
    log.Take();
    RunFrame(manager);
    EXPECT_THAT(log.Take(), ElementsAreArray(c.firstFrame));
    if (!c.withCopy.empty()) {
      // A copy is made through the registered name.
      GameObject& copy = manager.Instantiate(object);
      // AllComponents does not list the transform, so the front element is the one Logged
      // component the case added.
      auto* copied = static_cast<Logged*>(copy.AllComponents().front());
      copied->log = &log;
      copied->label = "copy";
      // The original started a frame ago and the copy has not. With P this gives copy.Start,
      // P.Update, copy.Update, P.LateUpdate, copy.LateUpdate.
      RunFrame(manager);
      EXPECT_THAT(log.Take(), ElementsAreArray(c.withCopy));
      Destroy(&copy);
    }
    // Ends the object within this case; otherwise it would go on logging into the frames of the
    // next one.
    Destroy(&object);
    RunFrame(manager);
    log.Take();
  }
}

// A board of mixed components: A and C have every callback, B's object holds one of each kind.
struct Board {
  Recorder* a;
  StartOnly* s;
  LateOnly* l;
  Quiet* q;
  UpdateOnly* u;
  Recorder* c;
  GameObject* b;
  int frame = 0;  // 1 and 2: the two frames a case looks at
};

TEST_F(FramePasses, ChangesMadeDuringThePassesActAsOnAWalkOverEveryComponent) {
  struct Case {
    const char* name;
    std::function<void(Board&, SceneManager&, EventLog&)> act;  // hooks set after a settled frame
    std::vector<std::string> twoFrames;                         // "|" ends the first frame
  };
  const std::vector<Case> cases = {
      {"nothing happens",
       [](Board&, SceneManager&, EventLog&) {},
       {"A.Update", "U.Update", "C.Update", "A.LateUpdate", "L.LateUpdate", "C.LateUpdate", "|", "A.Update",
        "U.Update", "C.Update", "A.LateUpdate", "L.LateUpdate", "C.LateUpdate"}},
      {"an Update adds updaters: they start in the next frame",
       [](Board& board, SceneManager&, EventLog& log) {
         // The hook runs in both frames but acts only in the first. U2 is not started when added,
         // so it misses this pass. In frame 2, S2.Start comes before every Update, and U2 updates
         // after C although it sits on B: the order follows when components were added, not their
         // object.
         board.a->onUpdate = [&board, &log] {
           if (board.frame != 1) return;
           board.b->AddComponent<UpdateOnly>(log, "U2");
           board.b->AddComponent<StartOnly>(log, "S2");
         };
       },
       {"A.Update", "U.Update", "C.Update", "A.LateUpdate", "L.LateUpdate", "C.LateUpdate", "|", "S2.Start",
        "A.Update", "U.Update", "C.Update", "U2.Update", "A.LateUpdate", "L.LateUpdate", "C.LateUpdate"}},
      {"a Start adds components: they start and update in the same pass",
       [](Board& board, SceneManager& manager, EventLog& log) {
         // D wakes and is enabled inside A's Update, but the Starts of frame 1 are over, so
         // D.Start waits for frame 2.
         board.a->onUpdate = [&board, &manager, &log] {
           if (board.frame != 1) return;
           auto& later = manager.CreateGameObject("D").AddComponent<Recorder>(log, "D");
           // L2 and U2 arrive while frame 2 is still running Starts, so they are ready when its
           // Updates begin: U2 updates right after D, and L2 has its LateUpdate in the same frame.
           later.onStart = [&later, &log] {
             later.AddComponent<LateOnly>(log, "L2");
             later.AddComponent<UpdateOnly>(log, "U2");
           };
         };
       },
       {"A.Update", "D.Awake", "D.OnEnable", "U.Update", "C.Update", "A.LateUpdate", "L.LateUpdate", "C.LateUpdate",
        "|", "D.Start", "A.Update", "U.Update", "C.Update", "D.Update", "U2.Update", "A.LateUpdate", "L.LateUpdate",
        "C.LateUpdate", "D.LateUpdate", "L2.LateUpdate"}},
      {"Updates destroy a later updater and an earlier one: the later misses its Update",
       [](Board& board, SceneManager& manager, EventLog&) {
         // U has not had its turn yet and misses its Update; L misses the LateUpdate still to
         // come. Neither overrides OnDisable or OnDestroy, so their end leaves no line in the log.
         board.a->onUpdate = [&board, &manager] {
           if (board.frame != 1) return;
           manager.Destroy(*board.u);
           manager.Destroy(*board.l);
         };
         board.c->onUpdate = [&board] {
           // A has already updated, so it loses only its LateUpdate. The frame check also keeps
           // the second frame from reading board.a, which has ended by then.
           if (board.frame == 1) Destroy(&board.a->gameObject());
         };
       },
       {"A.Update", "C.Update", "C.LateUpdate", "A.OnDisable", "A.OnDestroy", "|", "C.Update", "C.LateUpdate"}},
      {"an Update disables a later component and its object: neither is called until enabled again",
       [](Board& board, SceneManager&, EventLog&) {
         // Off in frame 1, on again in frame 2. Both switches happen in A's Update, ahead of U and
         // C, so those two miss all of frame 1 and get their Update in the very pass that enables
         // them.
         board.a->onUpdate = [&board] {
           board.c->SetEnabled(board.frame != 1);
           board.b->SetActive(board.frame != 1);
         };
       },
       {"A.Update", "C.OnDisable", "Q.OnDisable", "A.LateUpdate", "|", "A.Update", "C.OnEnable", "Q.OnEnable",
        "U.Update", "C.Update", "A.LateUpdate", "L.LateUpdate", "C.LateUpdate"}},
      {"a later Update enables an earlier started component: it has its LateUpdate, not its Update",
       [](Board& board, SceneManager&, EventLog&) {
         board.a->SetEnabled(false);
         // A comes before C, so its turn has passed when C enables it: no Update in frame 1, but a
         // LateUpdate. The repeated call in frame 2 changes nothing and logs no second OnEnable.
         board.c->onUpdate = [&board] { board.a->SetEnabled(true); };
       },
       {"A.OnDisable", "U.Update", "C.Update", "A.OnEnable", "A.LateUpdate", "L.LateUpdate", "C.LateUpdate", "|",
        "A.Update", "U.Update", "C.Update", "A.LateUpdate", "L.LateUpdate", "C.LateUpdate"}},
      {"an Update enables a later component that never started: it starts in the next frame",
       [](Board& board, SceneManager&, EventLog& log) {
         // Added and disabled before frame 1, so E wakes but never starts. A's Update enables it
         // after the Starts of that pass, which leaves E.Start, Update and LateUpdate to frame 2.
         auto& late = board.b->AddComponent<Recorder>(log, "E");
         late.SetEnabled(false);
         board.a->onUpdate = [&late] { late.SetEnabled(true); };
       },
       {"E.Awake", "E.OnEnable", "E.OnDisable", "A.Update", "E.OnEnable", "U.Update", "C.Update", "A.LateUpdate",
        "L.LateUpdate", "C.LateUpdate", "|", "E.Start", "A.Update", "U.Update", "C.Update", "E.Update",
        "A.LateUpdate", "L.LateUpdate", "C.LateUpdate", "E.LateUpdate"}},
      {"a LateUpdate destroys a component and adds one: the gap closes and the order holds",
       [](Board& board, SceneManager& manager, EventLog& log) {
         // U has had its Update in frame 1 and is gone in frame 2. U2 does not take its place but
         // goes to the end, giving A, C, U2.
         board.a->onLate = [&board, &manager, &log] {
           if (board.frame != 1) return;
           manager.Destroy(*board.u);
           board.b->AddComponent<UpdateOnly>(log, "U2");
         };
       },
       {"A.Update", "U.Update", "C.Update", "A.LateUpdate", "L.LateUpdate", "C.LateUpdate", "|", "A.Update",
        "C.Update", "U2.Update", "A.LateUpdate", "L.LateUpdate", "C.LateUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventLog events;  // outlives the manager
    SceneManager local;
    local.CreateScene("Test");
    Board board{};
    // The passes follow creation order: A, S, L, Q, U, C. With nothing changed, Updates run A, U,
    // C and LateUpdates A, L, C.
    board.a = &local.CreateGameObject("A").AddComponent<Recorder>(events, "A");
    board.b = &local.CreateGameObject("B");
    board.s = &board.b->AddComponent<StartOnly>(events, "S");
    board.l = &board.b->AddComponent<LateOnly>(events, "L");
    board.q = &board.b->AddComponent<Quiet>(events, "Q");
    board.u = &board.b->AddComponent<UpdateOnly>(events, "U");
    board.c = &local.CreateGameObject("C").AddComponent<Recorder>(events, "C");
    // The settling frame uses up all the Starts, S.Start included, so any Start in the expected
    // lists belongs to a component added later.
    RunFrame(local);
    events.Take();
    // Some cases act at once and not only through hooks; what they log here, such as E.Awake,
    // counts towards the first frame.
    c.act(board, local, events);
    board.frame = 1;
    RunFrame(local);
    events.events.push_back("|");
    board.frame = 2;
    RunFrame(local);
    EXPECT_THAT(events.Take(), ElementsAreArray(c.twoFrames));
    // Destroy only marks the roots, which leave the scene at the end of the frame, so the loop
    // does not change what it walks. Ending them here also removes the hooks that refer to board
    // before board goes out of scope.
    for (GameObject* root : local.GetActiveScene()->GetRootGameObjects()) Destroy(root);
    RunFrame(local);
    events.Take();
  }
}

}  // namespace
}  // namespace mg::test
