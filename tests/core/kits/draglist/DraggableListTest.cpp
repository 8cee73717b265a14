/*
 * Runs a pooled, draggable list inside a real scene tree and checks its layout, view recycling,
 * fading, circular bend and drag gesture. The fixture builds the list inactive, fills its fields
 * and activates it last; a test then passes records to SetOptions and advances frames so the list
 * can move and reuse its views. Records carry the data and the signals, wrappers are the reused
 * views, and the entry inside a wrapper is what the finger pulls out. Positions are measured along
 * the list's base vector, which points up the screen, so later entries have smaller values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kits/KitComponents.h"
#include "core/kits/drag/DragController.h"
#include "core/kits/drag/UiDragSignals.h"
#include "core/kits/draglist/DraggableItemWrapper.h"
#include "core/kits/draglist/OffsetStrategy.h"
#include "core/kits/draglist/PooledScrollRect.h"
#include "core/kits/draglist/TypedDraggable.h"
#include "core/kits/draglist/TypedDraggableOptions.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/core/kits/KitsFixture.h"

namespace mg::test {
namespace {

using Record = TypedDraggableOptionsOf<std::string>;

// Both the owner and the receiver in the AddListener calls of Records, hence the LifetimeOwner
// base. Names are kept in firing order, so comparing a whole vector also catches a signal that
// came twice.
struct Heard : LifetimeOwner {
  std::vector<std::string> started, tapped, dropped;
};

// A 400 x 600 list in the middle of the canvas: Viewport > Content > one pooled view (a canvas
// group around an entry), and the two marks.
class DraggableListTest : public KitsTest {
 protected:
  DraggableListTest() {
    RegisterKitComponents();  // the pool copies its template view through the registry
    injector.Bind<DraggingUiElementStarted>().ToSingle();
    injector.Bind<DraggingUiElementEnded>().ToSingle();
    MapContext();
    GameObject& canvasObject = host->Scenes().CreateGameObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    canvas = &canvasObject;
  }

  // Returns a list whose views already exist: tests check Wrappers() before they call SetOptions.
  // The pool argument counts views, not records, so MakeList(5) with twenty records shows entries
  // 0 to 4 at first.
  PooledScrollRect& MakeList(int pool, Offset offset = Offset::None, float radius = 0) {
    GameObject& list = host->Scenes().CreateGameObject("List", &canvas->transform());
    list.SetActive(false);  // the list is made once its tree is complete
    auto& rect = list.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f});
    rect.SetSizeDelta({400, 600});
    auto& scroll = list.AddComponent<ScrollRect>();
    GameObject& viewport = host->Scenes().CreateGameObject("Viewport", &list.transform());
    auto& viewRect = viewport.AddComponent<RectTransform>();
    viewRect.SetAnchorMin({0, 0});
    viewRect.SetAnchorMax({1, 1});
    scroll.SetViewport(&viewRect);
    GameObject& content = host->Scenes().CreateGameObject("Content", &viewport.transform());
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.SetAnchors({0.5f, 0.5f});
    // The height starts at zero because SetOptions sets it from the number of records.
    contentRect.SetSizeDelta({400, 0});
    scroll.SetContent(&contentRect);
    GameObject& item = host->Scenes().CreateGameObject("Item", &content.transform());
    auto& itemRect = item.AddComponent<RectTransform>();
    itemRect.SetAnchors({0.5f, 0.0f});  // hung from the content's top edge
    itemRect.SetSizeDelta({300, 120});
    item.AddComponent<CanvasGroup>();
    item.AddComponent<DraggableItemWrapper>().SetContent(&contentRect);
    GameObject& entry = host->Scenes().CreateGameObject("Entry", &item.transform());
    auto& entryRect = entry.AddComponent<RectTransform>();
    entryRect.SetAnchors({0.5f, 0.5f});
    entryRect.SetSizeDelta({300, 120});
    entry.AddComponent<Image>();
    // While an entry is out it hangs under the canvas, so it no longer depends on its wrapper's
    // place; the drop returns it.
    entry.AddComponent<TypedDraggable>().SetDraggingParent(canvas->GetComponent<RectTransform>());
    up = &host->Scenes().CreateGameObject("Up", &list.transform()).AddComponent<RectTransform>().gameObject()
              .AddComponent<Image>();
    down = &host->Scenes().CreateGameObject("Down", &list.transform()).AddComponent<RectTransform>().gameObject()
                .AddComponent<Image>();
    auto& pooled = list.AddComponent<PooledScrollRect>();
    // The two ellipsis fields refer to objects by name, so they must match the names Up and Down
    // given to the marks above.
    pooled.ReadFields(nlohmann::json{{"wrappersCount", pool},
                                     {"offsetType", offset == Offset::Circular ? "Circular" : "None"},
                                     {"Radius", radius},
                                     {"UpEllipsis", "Up"},
                                     {"DownEllipsis", "Down"}});
    list.SetActive(true);
    return pooled;
  }

  std::vector<std::shared_ptr<TypedDraggableOptions>> Records(int count) {
    std::vector<std::shared_ptr<TypedDraggableOptions>> records;
    for (int i = 0; i < count; ++i) {
      auto record = std::make_shared<Record>("card" + std::to_string(i));
      record->DragStarted.AddListener(heard, heard, [](Heard& h, std::string thing) { h.started.push_back(thing); });
      record->Tapped.AddListener(heard, heard, [](Heard& h, std::string thing) { h.tapped.push_back(thing); });
      // The goal is ignored, so dropped also receives a pull that the list refused. An entry here
      // means the drag is over, not that a goal took the card.
      record->DragOver.AddListener(heard, heard,
                                   [](Heard& h, std::string thing, IUiDragGoal*) { h.dropped.push_back(thing); });
      records.push_back(record);
    }
    return records;
  }

  // Signed distance of a view from the list's origin: with entry 2 at the origin, entry 0 stands
  // at 320 and entry 4 at -320.
  static float Along(const PooledScrollRect& list, const DraggableItemWrapper& view) {
    return list.DistanceAlong(*view.GetComponent<RectTransform>());
  }
  /// Scrolls the content along the list's base vector (positive moves entries ahead).
  static void ScrollBy(PooledScrollRect& list, float along) {
    RectTransform& content = *list.ContentRect();
    content.SetAnchoredPosition(content.AnchoredPosition() + list.Base() * along);
  }

  GameObject* canvas = nullptr;
  Image* up = nullptr;
  Image* down = nullptr;
  Heard heard;
};

TEST_F(DraggableListTest, TheLayoutStacksTheEntriesAndOnlyALongListScrolls) {
  PooledScrollRect& list = MakeList(5);
  ASSERT_EQ(list.Wrappers().size(), 5u);
  list.SetOptions(Records(20));
  EXPECT_FLOAT_EQ(list.Height(), 2 * 40 + 160 * 20);
  EXPECT_FLOAT_EQ(list.ContentRect()->Size().y, list.Height());
  for (int i = 0; i < 5; ++i) {
    DraggableItemWrapper& view = *list.Wrappers()[static_cast<std::size_t>(i)].Get();
    EXPECT_EQ(view.RealNumber, i);
    // The first centre lies 40 of margin plus half a step of 160 below the content's top edge,
    // which is 120; the second lies at 280. The sign is negative because the base vector points
    // up.
    EXPECT_FLOAT_EQ(glm::dot(view.GetComponent<RectTransform>()->AnchoredPosition(), list.Base()),
                    -(120 + 3 * 40) / 2.0f - 160.0f * i);
    ASSERT_NE(view.Options(), nullptr);
    EXPECT_EQ(view.Options()->Draggable(), view.Draggable());  // the record hears the entry showing it
  }
  EXPECT_TRUE(list.EnableScroll());
  // Entries pull out to the right, from 20° above to 60° below the horizontal.
  struct Pull {
    // Canvas y grows downwards, so a negative y pulls up. (10, -3) is 16.7° above and passes, (10,
    // -4) is 21.8° and fails; (10, 17) is 59.5° below and passes, (10, 18) is 60.9° and fails. A
    // zero delta has no direction and is allowed.
    glm::vec3 delta;
    bool allowed;
  } pulls[] = {{{10, 0, 0}, true},   {{10, -3, 0}, true},   {{10, -4, 0}, false},  {{10, 17, 0}, true},
               {{10, 18, 0}, false}, {{0, -10, 0}, false}, {{-10, 0, 0}, false}, {{0, 0, 0}, true}};
  for (const Pull& pull : pulls) {
    EXPECT_EQ(list.ShouldStartDragPredicate(*list.Wrappers()[0].Get()->Draggable(), pull.delta), pull.allowed)
        << pull.delta.x << "," << pull.delta.y;
  }

  // Cleared so that the message found below must come from the second SetOptions, which leaves the
  // first twenty records in place.
  log.Clear();
  list.SetOptions(Records(2));
  EXPECT_EQ(list.RealCount(), 20);
  EXPECT_TRUE(log.Contains("Pooled Scroll rect don't support reinint init in runtime - please, create another one"));
}

TEST_F(DraggableListTest, AShortListNeverScrollsLetsEveryPullOutAndHidesItsSpareViews) {
  PooledScrollRect& list = MakeList(5);
  ASSERT_EQ(list.Wrappers().size(), 5u);
  list.SetOptions(Records(3));
  EXPECT_FALSE(list.EnableScroll());
  list.EnableScroll(true);  // three entries: still off
  EXPECT_FALSE(list.EnableScroll());
  EXPECT_FALSE(up->Enabled());
  EXPECT_FALSE(down->Enabled());
  // Views 0 to 2 take the three records; view 3 is the first one left without a record and is
  // switched off.
  EXPECT_TRUE(list.Wrappers()[2].Get()->gameObject().ActiveSelf());
  EXPECT_FALSE(list.Wrappers()[3].Get()->gameObject().ActiveSelf());
  // The first two pulls, straight up and to the left, are ones a long list refuses.
  for (glm::vec3 delta : {glm::vec3(0, -10, 0), glm::vec3(-10, 0, 0), glm::vec3(0, 10, 0)}) {
    EXPECT_TRUE(list.ShouldStartDragPredicate(*list.Wrappers()[0].Get()->Draggable(), delta));
  }
}

TEST_F(DraggableListTest, ScrollingRecyclesTheViewsWithinTheEntriesAndFadesTowardsTheEnds) {
  PooledScrollRect& list = MakeList(5);
  // Not filled yet: the late update must not reach for records that are not there.
  Frame();
  list.SetOptions(Records(20));
  list.LookAtOption(2);  // entry 2 at the origin, entry 0 at 320
  Frame();
  DraggableItemWrapper& first = *list.Wrappers()[0].Get();
  ASSERT_LT(Along(list, first), 420);
  // Entry 0 stands at 320, so this moves the content by 101 and puts the view at 421, one past the
  // limit of 420.
  ScrollBy(list, 421 - Along(list, first));
  Frame();
  // L = max(40 + 160 * 5, 600) = 840: past half of it the first view goes 800 back, behind the last.
  EXPECT_EQ(first.RealNumber, 5);
  EXPECT_NEAR(Along(list, first), 421 - 800, 1e-3f);
  // Five steps of 160 make up the 800, and the entry number rises by the same five. The view also
  // becomes the last child, so sibling order keeps following entry order.
  EXPECT_EQ(&first.transform(), &list.ContentRect()->transform().GetChild(4));
  EXPECT_EQ(static_cast<Record*>(first.Options().get())->Thing, "card5");
  EXPECT_EQ(first.Options()->Draggable(), first.Draggable());
  EXPECT_TRUE(up->Enabled());

  // To both ends and back: no view ever shows an entry outside the records.
  for (float step : {200.0f, -200.0f}) {
    // Thirty steps of 200 cover 6000, more than the content's 3280, so each direction runs into
    // its end. A view past the limit must not be recycled there, as no record comes before 0 or
    // after 19.
    for (int i = 0; i < 30; ++i) {
      ScrollBy(list, step);
      Frame();
      for (const auto& view : list.Wrappers()) {
        EXPECT_GE(view.Get()->RealNumber, 0);
        EXPECT_LT(view.Get()->RealNumber, 20);
      }
    }
  }
  EXPECT_FALSE(up->Enabled());  // back at the start: nothing before the first entry

  // Fade: opaque to 280 from the origin, half at 290, gone from 300.
  struct FadeCase {
    float distance, alpha;
  } fades[] = {{280, 1}, {290, 0.5f}, {300, 0}, {-290, 0.5f}, {500, 0}, {0, 1}};
  for (const FadeCase& fade : fades) {
    DraggableItemWrapper& view = *list.Wrappers()[1].Get();
    RectTransform& rect = *view.GetComponent<RectTransform>();
    // Moves this one view and leaves the content alone. The shift is taken from where the view is
    // now, so a case does not depend on where the previous one left it.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + list.Base() * (fade.distance - Along(list, view)));
    Frame();
    EXPECT_NEAR(view.GetComponent<CanvasGroup>()->Alpha(), fade.alpha, 1e-3f) << fade.distance;
  }
}

TEST_F(DraggableListTest, ACircularListBendsItsEntriesUpToAQuarterTurn) {
  const CircularOffsetStrategy circle(200);
  // A quarter turn on a radius of 200 is an arc of about 314, so a distance of 400 lies beyond it
  // and yields the bend at its limit: 200 across, -200 along.
  const glm::vec3 end = circle.GetOffsetAt(400);
  EXPECT_NEAR(end.x, 200, 1e-3f);
  EXPECT_NEAR(end.y, -200, 1e-3f);
  EXPECT_EQ(circle.GetOffsetAt(0), glm::vec3(0.0f));
  EXPECT_EQ(CircularOffsetStrategy(0).GetOffsetAt(50), glm::vec3(0.0f));

  PooledScrollRect& list = MakeList(5, Offset::Circular, 200);
  list.SetOptions(Records(5));
  Frame();
  DraggableItemWrapper& view = *list.Wrappers()[0].Get();
  // The content's scroll position and the view's place inside the content are added first, then
  // projected on the base; this is the distance the bend depends on.
  const float myY = glm::dot(list.ContentRect()->AnchoredPosition() + view.GetComponent<RectTransform>()->AnchoredPosition(),
                             list.Base());
  const glm::vec3 bend = circle.GetOffsetAt(myY);
  // The bend sits on the entry, not on its wrapper, so the wrapper position read above is still
  // that of a straight stack.
  const glm::vec3 local = view.Draggable()->transform().LocalPosition();
  EXPECT_NEAR(local.x, bend.x, 1e-3f);          // across: to the right
  EXPECT_NEAR(local.y, -bend.y, 1e-3f);         // along: up the screen
}

TEST_F(DraggableListTest, APullToTheRightDragsTheEntryOutAndTheDropSendsItBack) {
  PooledScrollRect& list = MakeList(5);
  list.SetOptions(Records(6));
  auto& controller = host->Scenes().CreateGameObject("Touch").AddComponent<DragController>();
  (void)controller;
  Frame();
  // Brings the layout up to date before ScreenRect is read, since the touch has to land on the
  // entry.
  host->Ui().UpdateLayout();
  DraggableItemWrapper& view = *list.Wrappers()[1].Get();
  TypedDraggable& entry = *view.Draggable();
  const glm::vec2 from = entry.GetComponent<RectTransform>()->ScreenRect().Center();
  // Measured against the wrapper, so it can be compared again once the entry is back under that
  // parent.
  const glm::vec3 home = entry.transform().LocalPosition();

  // Feeds one event per frame, so each phase is handled before the next arrives.
  auto pointer = [&](PointerPhase phase, glm::vec2 at) {
    host->GetInput().FeedPointer(PointerEvent{0, phase, at, clock.UnscaledTime()});
    Frame();
  };
  pointer(PointerPhase::Down, from);
  pointer(PointerPhase::Move, from + glm::vec2(40, 0));
  pointer(PointerPhase::Move, from + glm::vec2(200, 10));
  EXPECT_TRUE(entry.IsDragging());
  EXPECT_EQ(heard.started, std::vector<std::string>{"card1"});
  EXPECT_FALSE(list.EnableScroll());  // the list holds still while an entry is out
  EXPECT_EQ(entry.transform().Parent(), &canvas->transform());
  pointer(PointerPhase::Up, from + glm::vec2(200, 10));
  EXPECT_FALSE(entry.IsDragging());
  EXPECT_EQ(heard.dropped, std::vector<std::string>{"card1"});
  EXPECT_TRUE(list.EnableScroll());
  EXPECT_EQ(entry.transform().Parent(), &view.transform());
  // The parent is restored at once on the drop, but the position may take some frames to travel
  // home.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(glm::distance(entry.transform().LocalPosition(), home), 0.0f, 1e-2f);
}

TEST_F(DraggableListTest, APullAlongTheListIsRefusedAtOnceAndAStillTouchIsATap) {
  PooledScrollRect& list = MakeList(5);
  list.SetOptions(Records(6));
  Frame();
  TypedDraggable& entry = *list.Wrappers()[2].Get()->Draggable();
  const glm::vec3 home = entry.transform().LocalPosition();
  const glm::vec3 at = entry.CanvasPosition();

  // The offset returned by StartDrag goes into each MoveTo of the same gesture; the second gesture
  // below takes a new one.
  glm::vec3 offset = entry.StartDrag(at);
  entry.MoveTo(at + glm::vec3(0, -1, 0), offset, nullptr);  // under the threshold: it follows
  EXPECT_NEAR(entry.CanvasPosition().y, at.y - 1, 1e-3f);
  entry.MoveTo(at + glm::vec3(0, -30, 0), offset, nullptr);  // straight up the list: refused
  EXPECT_FALSE(entry.IsDragging());
  EXPECT_EQ(entry.transform().LocalPosition(), home);
  // A refusal reports DragOver although DragStarted never fired, so a listener cannot count on the
  // two coming in pairs.
  EXPECT_EQ(heard.dropped, std::vector<std::string>{"card2"});
  EXPECT_TRUE(list.EnableScroll());
  entry.MoveTo(at + glm::vec3(100, 0, 0), offset, nullptr);  // decided: later moves do nothing
  EXPECT_EQ(entry.transform().LocalPosition(), home);
  // Lifting the finger after a refusal is not a tap, because the gesture was already decided.
  entry.FinishDrag(nullptr);
  EXPECT_TRUE(heard.tapped.empty());
  EXPECT_TRUE(heard.started.empty());

  offset = entry.StartDrag(at);
  // A move of 1 stays under the threshold, so the gesture is still undecided when it finishes and
  // counts as a tap.
  entry.MoveTo(at + glm::vec3(1, 0, 0), offset, nullptr);
  entry.FinishDrag(nullptr);
  EXPECT_EQ(heard.tapped, std::vector<std::string>{"card2"});

  // A record that may not be pulled locks the entry that shows it.
  auto locked = std::make_shared<Record>("locked");
  locked->CanBeDraggged = false;
  // Giving the wrapper another record links both sides: the entry takes over the record's lock,
  // and the record learns which entry shows it.
  list.Wrappers()[2].Get()->SetOptions(locked);
  EXPECT_FALSE(entry.DragAllowed());
  EXPECT_EQ(locked->Draggable(), &entry);
}

}  // namespace
}  // namespace mg::test
