/*
 * Checks how the drag controller shares out touches between the running mode, UI cards, goals and
 * tappable buttons. Pointer events are fed to the host's input and a frame makes the controller
 * act on them; the test parts and the two drag signals write what reaches them into one shared
 * journal. Comparing the whole journal therefore checks the order of calls across objects, not
 * only that they happened. Parts must be added through With, which connects them to that journal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/kits/drag/ChooseCorrectDraggableMode.h"
#include "core/kits/drag/DragBlocker.h"
#include "core/kits/drag/DragController.h"
#include "core/kits/drag/ITappable.h"
#include "core/kits/drag/IUiDragGoal.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "tests/core/kits/KitsFixture.h"

namespace mg::test {
namespace {

using Journal = std::vector<std::string>;

/// Records what reaches it; never ends by itself.
class RecordingMode : public DragMode {
 public:
  void OnDrag(const Gesture&) override { journal->push_back("drag"); }
  void OnDragStart(const Gesture&) override { journal->push_back("drag start"); }
  void OnDragEnd(const Gesture&) override { journal->push_back("drag end"); }
  void OnTouchUp(const Gesture&) override { journal->push_back("touch up"); }
  void OnUiTouchUp(const Gesture&) override { journal->push_back("ui touch up"); }
  void OnPinch(float) override { journal->push_back("pinch"); }
  void OnTwist(const Gesture&) override { journal->push_back("twist"); }
  // Has to be set before a frame runs, since the handlers write through it unchecked.
  Journal* journal = nullptr;
};

class Card : public UiDraggable {
 public:
  mg::Priority Priority() const override { return priority; }
  Direction GetHandledDirection() const override { return handles; }
  // Decides how a drag begins: an allowed card under the finger is picked up at once, while a
  // refusing card on top leaves the choice to the first movement.
  bool DragAllowed() const override { return allowed; }
  bool DragBlocked(const IUiDragBlocker&) const override { return false; }
  glm::vec3 StartDrag(glm::vec3) override {
    Note("start");
    return glm::vec3(0.0f);
  }
  // Only notes the goal and leaves the object where it is, so a start point measured once still
  // lies on the card for the next stroke.
  void MoveTo(glm::vec3, glm::vec3, IUiDragGoal* goal) override { lastGoal = goal; }
  void FinishDrag(IUiDragGoal* goal) override { Note(goal != nullptr ? "finish on a goal" : "finish on nothing"); }
  void OnTouchUp() override { Note("up"); }
  void LockDrag() override { Note("locked"); }
  void UnlockDrag() override { Note("unlocked"); }

  void Note(const std::string& what) { journal->push_back(gameObject().Name() + " " + what); }
  mg::Priority priority = mg::Priority::Simple;
  Direction handles = Direction::Any;
  bool allowed = true;
  IUiDragGoal* lastGoal = nullptr;
  Journal* journal = nullptr;
};

class Slot : public Component, public IUiDragGoal {
 public:
  void OnElementEnter() override { journal->push_back(gameObject().Name() + " enter"); }
  void OnElementExit() override { journal->push_back(gameObject().Name() + " exit"); }
  // The same pull for any element, so neither slot is favoured by its attraction.
  float AttractionFor(const UiDraggable&) const override { return 1.0f; }
  Journal* journal = nullptr;
};

class Button : public Component, public ITappable {
 public:
  mg::Priority TapPriority() const override { return mg::Priority::Simple; }
  bool OnTap() override {
    journal->push_back(gameObject().Name() + " tapped");
    return passOn;
  }
  bool passOn = false;
  Journal* journal = nullptr;
};

class DragControllerTest : public KitsTest {
 protected:
  DragControllerTest() {
    // The signals are bound and listened to before MapContext, and the controller is made after
    // it, so it is filled with these same two signals.
    injector.Bind<DraggingUiElementStarted>().ToSingle();
    injector.Bind<DraggingUiElementEnded>().ToSingle();
    injector.Get<DraggingUiElementStarted>()->AddListener(listener, journal, [](Journal& j, UiDraggable* const& d) {
      j.push_back("started " + d->gameObject().Name());
    });
    injector.Get<DraggingUiElementEnded>()->AddListener(listener, journal, [](Journal& j, UiDraggable* const& d) {
      j.push_back("ended " + d->gameObject().Name());
    });
    MapContext();
    GameObject& canvasObject = host->Scenes().CreateGameObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    canvas = &canvasObject;
    controller = &host->Scenes().CreateGameObject("Touch").AddComponent<DragController>();
    Frame();
  }

  /// A UI element over the canvas rectangle (left, top, width, height in canvas units).
  GameObject& Element(const std::string& name, Rect area) {
    // The rectangle is turned into a size and a centre: {100, 1500, 200, 200} becomes 200 by 200
    // around (200, 1600). Elements added later lie above earlier ones.
    GameObject& object = host->Scenes().CreateGameObject(name, &canvas->transform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0});
    rect.SetSizeDelta(area.Size());
    rect.SetAnchoredPosition(area.Center());
    object.AddComponent<Image>();
    return object;
  }
  template <typename T>
  T& With(GameObject& object) {
    T& part = object.AddComponent<T>();
    part.journal = &journal;
    return part;
  }
  glm::vec2 Centre(const GameObject& object) {
    // Elements may have been added since the last frame, so the layout is brought up to date
    // before the rectangle is read.
    host->Ui().UpdateLayout();
    return object.GetComponent<RectTransform>()->ScreenRect().Center();
  }
  // Only queues the event. The caller runs the frame, so events of several fingers can fall into
  // the same one.
  void Pointer(int finger, PointerPhase phase, glm::vec2 at) {
    host->GetInput().FeedPointer(PointerEvent{finger, phase, at, clock.UnscaledTime()});
  }
  /// A finger that goes down at `from`, moves to each point a frame apart, and lifts.
  void Stroke(glm::vec2 from, const std::vector<glm::vec2>& through) {
    Pointer(0, PointerPhase::Down, from);
    Frame();
    for (glm::vec2 at : through) {
      Pointer(0, PointerPhase::Move, at);
      Frame();
    }
    // With no points in between, the finger lifts where it went down, which makes the stroke a
    // tap.
    Pointer(0, PointerPhase::Up, through.empty() ? from : through.back());
    Frame();
  }

  // Owns the two signal subscriptions. It is declared before the journal but both live as long as
  // the fixture, so the handlers can write throughout a test.
  struct Listener : LifetimeOwner {} listener;
  Journal journal;
  GameObject* canvas = nullptr;
  DragController* controller = nullptr;
};

TEST_F(DragControllerTest, BlockingKeepsStartsDragsTapsAndPinchesFromTheModeButNotEndsAndTwists) {
  auto& mode = controller->StartMode<RecordingMode>();
  mode.journal = &journal;
  const glm::vec2 a(100, 500), b(300, 500);
  auto script = [&] {
    Pointer(0, PointerPhase::Down, a);
    Frame();
    Pointer(0, PointerPhase::Move, a + glm::vec2(0, 60));
    Frame();
    Pointer(1, PointerPhase::Down, b);
    Frame();
    // The line between the fingers goes from (200, -60) to (320, 20): its length grows from about
    // 209 to 321 and it turns by about 20 degrees, enough for both gestures.
    Pointer(1, PointerPhase::Move, b + glm::vec2(120, 80));  // apart and around: a pinch and a twist
    Frame();
    Pointer(1, PointerPhase::Up, b + glm::vec2(120, 80));
    Pointer(0, PointerPhase::Up, a + glm::vec2(0, 60));
    Frame();
    Journal heard = journal;
    // Emptied after copying, so the second run starts clean and the two results can be compared.
    journal.clear();
    return heard;
  };
  controller->BlockAllTaps();
  const Journal blocked = script();
  controller->AllowAllTaps();
  // The open run is the control: it proves that the script really produces the events whose
  // absence is checked in the blocked run.
  const Journal open = script();
  auto has = [](const Journal& j, const char* what) { return std::find(j.begin(), j.end(), what) != j.end(); };
  struct Case {
    const char* event;
    bool whileBlocked;
  };
  // A mode must cope with an end it saw no start for, because ends still arrive while starts are
  // held back.
  for (const Case& c : std::vector<Case>{{"drag start", false}, {"drag", false}, {"pinch", false},
                                         {"drag end", true}, {"twist", true}, {"touch up", true}}) {
    EXPECT_TRUE(has(open, c.event)) << c.event;
    EXPECT_EQ(has(blocked, c.event), c.whileBlocked) << c.event;
  }
  EXPECT_EQ(controller->Drag(), &mode);  // blocking ends no mode
}

TEST_F(DragControllerTest, AUiElementDraggedOverTheBoardEntersGoalsBeforeLeavingAndDropsOnTheLast) {
  Card& card = With<Card>(Element("Card", {100, 1500, 200, 200}));
  GameObject& leftSlot = Element("Left slot", {100, 200, 200, 200});
  GameObject& rightSlot = Element("Right slot", {700, 200, 200, 200});
  With<Slot>(leftSlot);
  With<Slot>(rightSlot);
  const glm::vec2 start = Centre(card.gameObject());
  const glm::vec2 left = Centre(leftSlot);
  const glm::vec2 right = Centre(rightSlot);
  // The way leads up off the card, across empty space, over the left slot and on to the right one,
  // where the finger lifts. The right slot hears its exit before the card finishes, yet it is
  // still the goal handed to FinishDrag.
  Stroke(start, {start + glm::vec2(0, -100), glm::vec2(start.x, 600), left, right});
  // The touch start offers the card for a choice; the still finger over it picks it up at once.
  EXPECT_EQ(journal, (Journal{"Card unlocked", "Card start", "started Card", "Left slot enter", "Right slot enter", "Left slot exit",
                              "Right slot exit", "Card up", "Card finish on a goal", "ended Card"}));
  EXPECT_NE(dynamic_cast<DefaultDragMode*>(controller->Drag()), nullptr);
  journal.clear();
  Stroke(start, {start + glm::vec2(0, -100), glm::vec2(500, 900)});  // dropped between the slots
  EXPECT_EQ(journal,
            (Journal{"Card unlocked", "Card start", "started Card", "Card up", "Card finish on nothing", "ended Card"}));
}

TEST_F(DragControllerTest, TheFirstMovementChoosesAmongDraggablesThatAreNotYetAllowedOnTop) {
  struct Case {
    glm::vec2 move;
    Journal expected;
  };
  // The winner starts and is announced before the others are locked, highest priority first and
  // then from the top down. At the end it finishes before anything is unlocked, and the ended
  // signal comes last. Unlocking runs from the top down whatever the priority.
  const std::vector<Case> cases{
      // Left: the panel comes first but handles only up and down, so the row is taken.
      {{-120, 0}, {"Row start", "started Row", "Panel locked", "Lid locked", "Row up", "Row finish on nothing",
                   "Lid unlocked", "Row unlocked", "Panel unlocked", "ended Row"}},
      {{0, -120}, {"Panel start", "started Panel", "Lid locked", "Row locked", "Panel up", "Panel finish on nothing",
                   "Lid unlocked", "Row unlocked", "Panel unlocked", "ended Panel"}},
      {{120, 0}, {"Lid unlocked", "Row unlocked", "Panel unlocked"}},  // nobody handles Right: nothing dragged
  };
  Card& panel = With<Card>(Element("Panel", {0, 800, 1080, 600}));
  panel.priority = mg::Priority::Highest;
  panel.handles = Direction::Vertical;
  Card& row = With<Card>(Element("Row", {100, 900, 880, 200}));
  row.handles = Direction::Left;
  Card& lid = With<Card>(Element("Lid", {400, 900, 280, 200}));  // on top, and held back for now
  lid.allowed = false;
  // The lid's centre lies inside the row and the panel too, so all three are candidates for the
  // same finger.
  const glm::vec2 start = Centre(lid.gameObject());
  for (const Case& c : cases) {
    journal.clear();
    // The first move makes the choice; the second, half as far again, must not reopen it.
    Stroke(start, {start + c.move, start + c.move * 1.5f});
    EXPECT_EQ(journal, c.expected) << c.move.x << ", " << c.move.y;
    EXPECT_NE(dynamic_cast<DefaultDragMode*>(controller->Drag()), nullptr);
  }
}

TEST_F(DragControllerTest, BlockersAndUiTapsStopTouchesOnTheirElements) {
  Card& card = With<Card>(Element("Card", {100, 1500, 200, 200}));
  // Covers exactly the card's area and is added after it, so the finger meets the blocker first.
  // The journal stays empty: the card is not even offered for a choice.
  Element("Cover", {100, 1500, 200, 200}).AddComponent<DragBlocker>();
  Stroke(Centre(card.gameObject()), {Centre(card.gameObject()) + glm::vec2(0, -200)});
  EXPECT_TRUE(journal.empty());

  Button& back = With<Button>(Element("Back", {800, 100, 200, 120}));
  Stroke(Centre(back.gameObject()), {});
  EXPECT_EQ(journal, (Journal{"Back tapped"}));
  controller->BlockAllTaps();
  Stroke(Centre(back.gameObject()), {});
  // Still the one entry from the first tap, so the blocked tap never reached the button.
  EXPECT_EQ(journal.size(), 1u);
}

}  // namespace
}  // namespace mg::test
