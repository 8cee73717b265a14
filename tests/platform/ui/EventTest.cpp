/*
 * Feeds pointer events into the UI at screen positions and checks who receives them. One group of
 * tests uses a window built from a layout, whose buttons call commands by name on a recording view
 * model; the other builds canvases and widgets in code. A pointer is matched against the elements
 * under it, front to back, and the outcome then depends on canvas groups, masks, sorting orders
 * and whether the press became a drag. Most expectations are ordered lists, so the sequence of
 * callbacks is tested along with their presence.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/ViewModel.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/RectMask.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;

// Records each command's name in the order the commands run, so a test can compare a whole
// sequence of clicks.
class CommandLog : public ViewModel {
 public:
  CommandLog() {
    for (const char* name : {"OnBackClicked", "OnPlayClicked", "OnBuyClicked", "OnItemClicked"}) {
      // The callback keeps only the pointer in name. That is sound because it points to a string
      // literal, which outlives the loop and the object.
      RegisterCommand(name, [this, name] { calls.push_back(name); });
    }
  }
  std::vector<std::string> calls;
};

class WindowEvents : public test::UiFixture {
 protected:
  // The commands are attached before the first frame, so the buttons can find them by the time a
  // test sends a pointer.
  WindowEvents() {
    window.GetComponent<DataContext>()->SetViewModel(commands);
    RunFrame();
  }
  Transform& Find(const char* path) { return *window.transform().Find(path); }

  GameObject& window = manager.Instantiate("UI/EventWindow");
  std::shared_ptr<CommandLog> commands = std::make_shared<CommandLog>();
};

TEST_F(WindowEvents, ClicksReachTheTopmostButtonsCommandByName) {
  Tap({540, 960});  // on the Play label, which bubbles to the button
  Tap({100, 100});  // through the ghost overlay, whose group lets pointers pass
  EXPECT_THAT(commands->calls, ElementsAre("OnPlayClicked", "OnBackClicked"));

  // Down on one button and up on another is no click for either.
  Pointer(PointerPhase::Down, {540, 960});
  Pointer(PointerPhase::Up, {100, 100});
  // Still the two clicks from before: press and release must land on the same button.
  EXPECT_EQ(commands->calls.size(), 2u);
}

TEST_F(WindowEvents, AModalBlockerInFrontStopsClicksAndCountsAsUi) {
  // Created last under the window, the blocker lies in front of its siblings.
  GameObject& modal = manager.CreateGameObject("Blocker", &window.transform());
  modal.AddComponent<RectTransform>();
  // A fully transparent colour hides the image but does not stop it from catching pointers.
  modal.AddComponent<Image>().SetColor(colors::Clear);
  EXPECT_TRUE(ui.IsOverUi({540, 1700}));  // empty screen, but the blocker covers it
  Tap({540, 960});
  EXPECT_TRUE(commands->calls.empty());

  // No frame is run between this and the next query, so hit testing must notice the deactivation
  // by itself.
  modal.SetActive(false);
  EXPECT_FALSE(ui.IsOverUi({540, 1700}));
  Tap({540, 960});
  EXPECT_THAT(commands->calls, ElementsAre("OnPlayClicked"));
}

// Being interactable and catching pointers are separate: the locked button ignores the tap and
// reports itself not interactable, yet its place still counts as UI.
TEST_F(WindowEvents, GroupsThatAreNotInteractableStopClicksButStillCatchPointers) {
  const glm::vec2 buy{150, 1820};
  EXPECT_TRUE(ui.IsOverUi(buy));
  Tap(buy);
  EXPECT_TRUE(commands->calls.empty());
  auto* button = Find("Locked/Buy").gameObject().GetComponent<Button>();
  EXPECT_FALSE(button->IsInteractable());
  // The disabled tint is looked at after a frame has run, unlike IsInteractable, which is asked
  // straight away.
  RunFrame();
  EXPECT_EQ(button->TargetGraphic()->Tint(), button->disabledColor);

  Find("Locked").gameObject().GetComponent<CanvasGroup>()->SetInteractable(true);
  Tap(buy);
  EXPECT_THAT(commands->calls, ElementsAre("OnBuyClicked"));

  // A button switched off by its own flag also ignores clicks.
  button->SetInteractable(false);
  // The group allows clicks by now, so only the button's own flag can stop this one; both must
  // permit it.
  Tap(buy);
  EXPECT_EQ(commands->calls.size(), 1u);
}

TEST_F(WindowEvents, PressTintsAndScalesTheButtonUntilRelease) {
  auto* play = Find("Play").gameObject().GetComponent<Button>();
  auto* rect = play->GetComponent<RectTransform>();
  Pointer(PointerPhase::Down, {540, 960});
  EXPECT_TRUE(play->IsPressed());
  EXPECT_EQ(play->TargetGraphic()->Tint(), play->pressedColor);
  EXPECT_FLOAT_EQ(rect->DisplayScale(), play->pressScale);
  // The release happens at this new place too, so the press ends without a command, and the tint
  // and scale go back to normal.
  Pointer(PointerPhase::Move, {100, 1000});  // slid off: no longer shown pressed
  EXPECT_FALSE(play->IsPressed());
  Pointer(PointerPhase::Up, {100, 1000});
  EXPECT_EQ(play->TargetGraphic()->Tint(), play->normalColor);
  EXPECT_FLOAT_EQ(rect->DisplayScale(), 1.0f);
  EXPECT_TRUE(commands->calls.empty());
}

TEST_F(WindowEvents, MasksClipHitsAndDraggingScrollsInsteadOfClicking) {
  std::vector<int> clicked;
  struct Click {
    std::vector<int>* into;
    int item;
  };
  // The listener is handed a reference to its element and uses it at click time, so the elements
  // must stay where they are and outlive the taps. A fixed array guarantees that; a growing vector
  // could move them.
  std::array<Click, 5> clicks;
  for (int i = 0; i < 5; ++i) {
    auto* item = Find(("List/Content/Item" + std::to_string(i)).c_str()).gameObject().GetComponent<Button>();
    clicks[i] = Click{&clicked, i};
    item->onClick.AddListener(window, clicks[i], [](Click& c) { c.into->push_back(c.item); });
  }
  const glm::vec2 item3{800, 1755};  // laid out below the viewport, clipped away
  EXPECT_FALSE(ui.IsOverUi(item3));
  Tap(item3);
  // The clipped tap has added nothing, so the list holds just item 0 from this one.
  Tap({800, 1275});
  EXPECT_THAT(clicked, ElementsAre(0));

  auto* scroll = Find("List").gameObject().GetComponent<ScrollRect>();
  // The normalized position is 1 at the top of the list and 0 at its end.
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  Drag({800, 1450}, {800, 1250});  // starts on item 1: a drag, not a click
  EXPECT_THAT(clicked, ElementsAre(0));
  EXPECT_FALSE(scroll->IsDragging());
  // The content follows the pointer one to one: 1250 - 1450 = -200, with y growing downwards.
  EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, -200);
  Tap({800, 1500});  // item 3 has moved up into view
  EXPECT_THAT(clicked, ElementsAre(0, 3));

  Drag({800, 1500}, {800, 600});  // far past the end: held at the last item
  // Another 900 upwards from -200 would give -1100; the content is held at -390, the furthest it
  // can go.
  EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, -390);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, 0);
}

// The label lies in front of the button that contains it, so it is listed first, and both are
// reported although one click would serve them.
TEST_F(WindowEvents, RaycastAllListsTopmostFirstAndSkipsPassThroughGroups) {
  auto hits = ui.RaycastAll({540, 960});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->Name(), "Label");
  EXPECT_EQ(hits[1].gameObject->Name(), "Play");
  EXPECT_EQ(hits[0].sortingOrder, 5);
  hits = ui.RaycastAll({100, 100});
  ASSERT_EQ(hits.size(), 1u);  // the ghost overlay does not block
  EXPECT_EQ(hits[0].gameObject->Name(), "Back");
}

TEST_F(WindowEvents, TheGestureRecognizerFlagsTouchesOverUi) {
  // The recogniser takes a shared pointer, but the fixture owns ui. The empty deleter keeps the
  // pointer from destroying it.
  std::shared_ptr<UiSystem> shared(&ui, [](UiSystem*) {});
  GestureRecognizer gestures;
  gestures.SetScreenSize(1080, 1920);
  gestures.SetUiHitTester(shared);
  std::vector<bool> overUi;
  gestures.Subscribe(GestureType::TouchStart, LifetimeWatch::Forever(),
                     [&](const Gesture& g) { overUi.push_back(g.StartedOverUi); });
  const PointerEvent events[] = {{0, PointerPhase::Down, {540, 960}, 0.0},
                                 {0, PointerPhase::Up, {540, 960}, 0.1},
                                 {0, PointerPhase::Down, {540, 1700}, 0.2},
                                 {0, PointerPhase::Up, {540, 1700}, 0.3}};
  // Events go in one at a time, each with its own time as the current time, so the two touches
  // stay separate. The first starts on the Play button, the second on empty screen.
  for (const PointerEvent& event : events) gestures.Update(std::span(&event, 1), event.Time);
  EXPECT_THAT(overUi, ElementsAre(true, false));
}

class Controls : public test::UiFixture {
 protected:
  Canvas& canvas = MakeCanvas("Canvas");
};

// The three canvases start at orders 10, 0 and -1, and the test then moves the front one to the
// back at -5 to see that hits follow the current order.
TEST_F(Controls, HigherSortingCanvasIsHitFirstWhateverTheCreationOrder) {
  Canvas& overlay = MakeCanvas("Overlay", 10);
  Canvas& low = MakeCanvas("Low", -1);
  auto& top = MakeImage(overlay, "Top", {0, 0, 100, 100}).AddComponent<Button>();
  auto& bottom = MakeImage(low, "Bottom", {0, 0, 100, 100}).AddComponent<Button>();
  // This image has no button, but it still stops a pointer from reaching what lies behind it.
  MakeImage(canvas, "Middle", {0, 0, 100, 100});
  int topClicks = 0, bottomClicks = 0;
  top.onClick.AddListener(canvas, topClicks, [](int& clicks) { ++clicks; });
  bottom.onClick.AddListener(canvas, bottomClicks, [](int& clicks) { ++clicks; });
  Tap({50, 50});
  EXPECT_EQ(topClicks, 1);
  overlay.SetSortingOrder(-5);
  Tap({50, 50});
  EXPECT_EQ(bottomClicks, 0);  // "Middle" (order 0) is now in front of both
  EXPECT_EQ(ui.Raycast({50, 50})->gameObject->Name(), "Middle");
  auto canvases = ui.RootCanvases();
  ASSERT_EQ(canvases.size(), 3u);
  // The root canvases are listed back to front: -5, then -1, then 0.
  EXPECT_EQ(canvases[0], &overlay);
  EXPECT_EQ(canvases[2], &canvas);
}

TEST_F(Controls, TogglesInAGroupKeepOneOn) {
  RectTransform& bar = MakeRect(canvas, "Tabs", {0, 0}, {1, 1});
  auto& group = bar.AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<std::string> changes;
  struct Change {
    std::vector<std::string>* into;
    int tab;
  };
  std::array<Change, 3> seen;
  for (int i = 0; i < 3; ++i) {
    // Tabs are 100 wide and side by side, so x = 150 falls on the second one.
    Image& image = MakeImage(bar, "Tab" + std::to_string(i), {float(i) * 100, 0, 100, 100});
    Toggle& toggle = image.AddComponent<Toggle>();
    toggle.SetGroup(&group);
    seen[i] = Change{&changes, i};
    toggle.onValueChanged.AddListener(canvas, seen[i], [](Change& c, bool on) {
      c.into->push_back(std::to_string(c.tab) + (on ? "+" : "-"));
    });
    tabs.push_back(&toggle);
  }
  tabs[0]->SetIsOn(true);
  Tap({150, 50});
  // The tab losing its place reports first, then the new one, so a listener handling them in order
  // sees the old page close before the new one opens.
  EXPECT_THAT(changes, ElementsAre("0+", "0-", "1+"));
  Tap({150, 50});  // the one that is on cannot be switched off by the player
  EXPECT_TRUE(tabs[1]->IsOn());
  EXPECT_EQ(group.ActiveToggles().size(), 1u);
  group.allowSwitchOff = true;
  // With switching off allowed, the same tap that did nothing before now leaves the group with
  // none on.
  Tap({150, 50});
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(Controls, SliderFollowsPressAndDragAlongItsTrack) {
  // The track runs from x = 100 to x = 600, which is what the pointer positions below are measured
  // against.
  RectTransform& track = MakeRect(canvas, "Track", {0, 0}, {0, 0}, {500, 50}, {100, 100}, {0, 0});
  track.AddComponent<Image>();
  auto& slider = track.AddComponent<Slider>();
  RectTransform& fill = MakeRect(track, "Fill", {0, 0}, {1, 1});
  slider.SetFillRect(&fill);
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.onValueChanged.AddListener(canvas, values, [](std::vector<float>& into, float v) { into.push_back(v); });
  Pointer(PointerPhase::Down, {350, 120});  // half way
  // (350 - 100) / 500 is one half, and half of the range 0 to 10 is 5.
  EXPECT_FLOAT_EQ(slider.Value(), 5);
  Pointer(PointerPhase::Move, {500, 120});
  Pointer(PointerPhase::Move, {900, 120});  // past the end: the maximum
  Pointer(PointerPhase::Up, {900, 120});
  // x = 500 gives 0.8 and so 8, while x = 900 gives 1.6 and is held at 10. The release at the same
  // place reports nothing more.
  EXPECT_THAT(values, ElementsAre(5, 8, 10));
  EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1);
  slider.SetValue(2);
  // Setting the value changes the fill's anchors, so layout must run before its screen rectangle
  // is read: 0.2 of 500 is 100 wide.
  ui.UpdateLayout();
  test::ExpectRect(fill.ScreenRect(), {100, 100, 100, 50});
}

// Writes each pointer callback as object name and event into a shared log, so events on different
// objects can be compared in one order. The log must be set before any event arrives, since the
// handlers use it unchecked.
struct Recorder : Component, IPointerEnterHandler, IPointerExitHandler, IBeginDragHandler, IDragHandler,
                  IEndDragHandler, IPointerDownHandler, IPointerUpHandler {
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(PointerEventData&) override { log->push_back(gameObject().Name() + ".enter"); }
  void OnPointerExit(PointerEventData&) override { log->push_back(gameObject().Name() + ".exit"); }
  void OnPointerDown(PointerEventData&) override { log->push_back(gameObject().Name() + ".down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(gameObject().Name() + ".up"); }
  void OnBeginDrag(PointerEventData&) override { log->push_back(gameObject().Name() + ".begin"); }
  void OnDrag(PointerEventData&) override { log->push_back(gameObject().Name() + ".drag"); }
  void OnEndDrag(PointerEventData&) override { log->push_back(gameObject().Name() + ".end"); }
};

TEST_F(Controls, EnterExitAndDragEventsInOrderAndCancelEndsWithoutClick) {
  std::vector<std::string> log;
  Image& a = MakeImage(canvas, "A", {0, 0, 100, 100});
  Image& b = MakeImage(canvas, "B", {200, 0, 100, 100});
  a.AddComponent<Recorder>().log = &log;
  b.AddComponent<Recorder>().log = &log;
  // The first move below travels 5 and stays under this; the second is 200 from the press and
  // starts the drag.
  ui.Events().SetDragThreshold(10);
  Pointer(PointerPhase::Down, {50, 50});
  Pointer(PointerPhase::Move, {55, 50});  // under the threshold: no drag yet
  Pointer(PointerPhase::Move, {250, 50});
  Pointer(PointerPhase::Cancel, {250, 50});
  // Hovering moves to B, but the drag belongs to A, where the press began. Cancel finishes A's
  // press and drag first, and only then leaves B.
  EXPECT_THAT(log, ElementsAre("A.enter", "A.down", "A.exit", "B.enter", "A.begin", "A.drag", "A.up", "A.end",
                               "B.exit"));
  // After a cancel the pointer's state is dropped altogether, not just marked as released.
  EXPECT_EQ(ui.Events().Pointer(0), nullptr);
}

}  // namespace
}  // namespace mg::test
