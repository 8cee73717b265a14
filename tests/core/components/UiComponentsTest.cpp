/*
 * Tests UI components in a headless host: a toggle group that reports index changes, a switch that
 * flips objects and stores its state, a scroll view that can be locked, shared UI settings, and
 * components built from a JSON template. The fixtures build inactive objects, set their fields and
 * then activate them, because waking is when the components gather children and add listeners. The
 * tests then act through clicks, pointer events or setters and compare events, stored values and
 * layout.
 */
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../settings/TempResources.h"
#include "HostFixture.h"
#include "core/components/AutoDestroyer.h"
#include "core/components/Bump.h"
#include "core/components/CopySize.h"
#include "core/components/CoreComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "core/components/EnableSwitcher.h"
#include "core/components/LockableScrollRect.h"
#include "core/components/QuickHidingButton.h"
#include "core/components/ToggleGroupWithEvents.h"
#include "core/components/UiSettings.h"
#include "core/components/WanderAround.h"
#include "core/context/ContextViews.h"
#include "core/device/AppInfo.h"
#include "platform/di/Injector.h"
#include "platform/input/PointerEvent.h"
#include "platform/log/Log.h"
#include "platform/storage/MemoryFileStorage.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToggleGroupEvents : public test::HostFixture {
 protected:
  // A group of three toggles under one object; the group wakes (and gathers them) last.
  ToggleGroupWithEvents& MakeGroup(bool invertOrder = false) {
    GameObject& object = Make("Tabs");
    // The group must not wake until invertOrder is set and all three toggles exist.
    object.SetActive(false);
    auto& group = object.AddComponent<ToggleGroupWithEvents>();
    group.invertOrder = invertOrder;
    for (int i = 0; i < 3; ++i) {
      Toggle& toggle = Make("Tab" + std::to_string(i), &object).AddComponent<Toggle>();
      toggle.SetGroup(&group);
    }
    object.SetActive(true);
    group_ = &group;
    // The listeners are added after the group woke, so the recorded events come from the test's
    // own actions.
    group.OnToggledItemIndexChanging.AddListener(owner, *this, &ToggleGroupEvents::OnChanging);
    group.OnToggledItemIndexChanged.AddListener(owner, *this, &ToggleGroupEvents::OnChanged);
    return group;
  }
  // The index is read inside the handler, so the text shows which value a listener sees at that
  // moment: "changing" already carries the new index.
  void OnChanging() { events.push_back("changing " + std::to_string(group_->CurrentIndex())); }
  void OnChanged() { events.push_back("changed " + std::to_string(group_->CurrentIndex())); }
  static Toggle& At(ToggleGroupWithEvents& group, int index) { return *group.Toggles()[index]; }

  // The listeners are registered with this Lifetime, which is destroyed before the base's host and
  // its scene.
  Lifetime owner;
  std::vector<std::string> events;
  ToggleGroupWithEvents* group_ = nullptr;
};

TEST_F(ToggleGroupEvents, SwitchingTabsRaisesChangingThenChangedAfterTheIndexMoved) {
  ToggleGroupWithEvents& group = MakeGroup();
  ASSERT_EQ(group.Toggles().size(), 3u);
  EXPECT_EQ(At(group, 0).gameObject().Name(), "Tab0");
  // -1 stands for no toggle chosen yet.
  EXPECT_EQ(group.CurrentIndex(), -1);

  At(group, 1).SetIsOn(true);
  EXPECT_THAT(events, ElementsAre("changing 1", "changed 1"));
  group.CurrentIndex(2);
  EXPECT_THAT(events, ElementsAre("changing 1", "changed 1", "changing 2", "changed 2"));
  EXPECT_FALSE(At(group, 1).IsOn());
  EXPECT_TRUE(At(group, 2).IsOn());

  // Turning on the toggle that is already current says nothing.
  events.clear();
  // Switching off silently first makes the next SetIsOn a real change of the toggle. The group's
  // index is 2 already, so it must still stay quiet.
  At(group, 2).SetIsOnWithoutNotify(false);
  At(group, 2).SetIsOn(true);
  EXPECT_THAT(events, IsEmpty());
  // Indexes outside the list are ignored.
  group.CurrentIndex(-1);
  // With three toggles the valid indexes are 0 to 2, so this is the first one past the end.
  group.CurrentIndex(3);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(group.CurrentIndex(), 2);
  EXPECT_TRUE(At(group, 2).IsOn());
}

TEST_F(ToggleGroupEvents, ReInitializeStartsOverWithoutStackingListeners) {
  ToggleGroupWithEvents& group = MakeGroup();
  group.CurrentIndex(2);
  // Counted after the group has added its own listeners. If ReInitialize added new ones without
  // removing the old, the number would grow with each call.
  const std::size_t listeners = At(group, 0).onValueChanged.ListenerCount();
  events.clear();

  group.ReInitialize(0);
  group.ReInitialize(0);
  EXPECT_EQ(At(group, 0).onValueChanged.ListenerCount(), listeners);
  EXPECT_EQ(group.CurrentIndex(), 0);
  EXPECT_TRUE(At(group, 0).IsOn());
  EXPECT_FALSE(At(group, 2).IsOn());
  // Only the first call moved the index; the second found it where it was.
  EXPECT_THAT(events, ElementsAre("changing 0", "changed 0"));
}

TEST_F(ToggleGroupEvents, InvertedOrderCountsFromTheLastChild) {
  ToggleGroupWithEvents& group = MakeGroup(true);
  EXPECT_EQ(At(group, 0).gameObject().Name(), "Tab2");
  // Index 0 now selects the last child, Tab2: the list itself is reversed, so indexes and Toggles
  // still agree.
  group.CurrentIndex(0);
  EXPECT_TRUE(group.Toggles()[0]->IsOn());
  EXPECT_EQ(group.Toggles()[0]->gameObject().Name(), "Tab2");
}

class EnableSwitcherTest : public test::HostFixture {
 protected:
  EnableSwitcherTest() {
    // The switcher's store comes from this injector, which the host's scenes are given here,
    // before any switcher is made.
    injector.Bind<PreferencesStore>().ToValue(preferences);
    ContextViews::Of(host.Scenes()).SetInjector(&injector);
  }
  // The injector is destroyed before the base's host, so the scenes must not keep a pointer to it.
  ~EnableSwitcherTest() override { ContextViews::Of(host.Scenes()).SetInjector(nullptr); }

  EnableSwitcher& MakeSwitcher(std::vector<GameObject*> list, bool onlyInDebug = false) {
    GameObject& object = Make("Switch");
    // The button, the list and the id must be in place before the switcher wakes.
    object.SetActive(false);
    object.AddComponent<Button>();
    auto& switcher = object.AddComponent<EnableSwitcher>();
    for (GameObject* target : list) switcher.listToSwitch.emplace_back(target);
    switcher.onlyInDebug = onlyInDebug;
    // The id becomes part of the storage key, "SwitcherGrid". Switchers made here share it, so
    // they also share the stored state.
    switcher.id = "Grid";
    object.SetActive(true);
    Frames(1);  // Start
    return switcher;
  }

  // The preferences are built on the storage, so the storage is declared first. Nothing is written
  // to disk.
  MemoryFileStorage storage;
  PreferencesStore preferences{storage};
  Injector injector;
};

TEST_F(EnableSwitcherTest, EachClickFlipsTheListFromItsFirstObjectAndStoresTheState) {
  GameObject& grid = Make("Grid");
  GameObject& labels = Make("Labels");
  labels.SetActive(false);  // only the first object's state decides
  EnableSwitcher& switcher = MakeSwitcher({&grid, &labels});
  Button& button = *switcher.GetComponent<Button>();
  EXPECT_FALSE(preferences.HasKey("SwitcherGrid"));

  // The grid is on, so everything goes off. On the next click the grid is off, so everything goes
  // on, including the labels that started off.
  button.Click();
  EXPECT_FALSE(grid.ActiveSelf());
  EXPECT_FALSE(labels.ActiveSelf());
  // The state is kept as the text "False" or "True", with a capital letter, and not as a number.
  EXPECT_EQ(preferences.GetString("SwitcherGrid"), "False");
  button.Click();
  EXPECT_TRUE(grid.ActiveSelf());
  EXPECT_TRUE(labels.ActiveSelf());
  EXPECT_EQ(preferences.GetString("SwitcherGrid"), "True");
}

TEST_F(EnableSwitcherTest, AnEmptyListHearsNoClicksAndDebugOnlySwitchesOffAndHides) {
  EnableSwitcher& idle = MakeSwitcher({});
  EXPECT_EQ(idle.GetComponent<Button>()->onClick.ListenerCount(), 0u);

  GameObject& panel = Make("DebugPanel");
  EnableSwitcher& debugOnly = MakeSwitcher({&panel}, true);
  // No click was needed: starting alone switched the list off, stored that state and hid the
  // switch itself.
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FALSE(debugOnly.gameObject().ActiveSelf());
  EXPECT_EQ(preferences.GetString("SwitcherGrid"), "False");
  EXPECT_EQ(debugOnly.GetComponent<Button>()->onClick.ListenerCount(), 0u);
}

class LockableScroll : public test::HostFixture {
 protected:
  LockableScroll() {
    GameObject& canvas = MakeCanvas();
    GameObject& viewport = Make("Viewport", &canvas);
    auto& rect = viewport.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0});
    rect.SetPivot({0, 0});
    // The view is 400 high and its content 1000, which leaves 600 to scroll.
    rect.SetSizeDelta({400, 400});
    viewport.AddComponent<Image>();
    scroll = &viewport.AddComponent<LockableScrollRect>();
    GameObject& content = Make("Content", &viewport);
    auto& contentRect = content.AddComponent<RectTransform>();
    // The anchors span the full width of the view, so the size delta of 0 means as wide as the
    // view. The height is fixed, because both y anchors are 0.
    contentRect.SetAnchorMin({0, 0});
    contentRect.SetAnchorMax({1, 0});
    contentRect.SetPivot({0.5f, 0});
    contentRect.SetSizeDelta({0, 1000});
    scroll->SetContent(&contentRect);
    // Pointer events are sent without running a frame, so the layout has to be worked out here
    // first.
    host.Ui().UpdateLayout();
  }
  void Pointer(PointerPhase phase, glm::vec2 position) {
    // Each event is stamped 16 ms after the last, so the gesture has a believable speed although
    // no frames pass.
    time_ += 0.016;
    const PointerEvent event{0, phase, position, time_};
    host.Ui().ProcessPointerEvents(std::span(&event, 1));
  }
  float ContentY() const { return scroll->Content()->AnchoredPosition().y; }

  LockableScrollRect* scroll = nullptr;
  double time_ = 0;
};

TEST_F(LockableScroll, ALockedViewSeesTheDragBeginAndEndButDoesNotMove) {
  // Locking stops the movement but not the gesture: IsDragging still follows the pointer.
  scroll->ManualDragAllowed(false);
  Pointer(PointerPhase::Down, {200, 350});
  Pointer(PointerPhase::Move, {200, 300});
  Pointer(PointerPhase::Move, {200, 150});
  EXPECT_TRUE(scroll->IsDragging());
  EXPECT_FLOAT_EQ(ContentY(), 0);
  Pointer(PointerPhase::Up, {200, 150});
  EXPECT_FALSE(scroll->IsDragging());
  EXPECT_FLOAT_EQ(ContentY(), 0);

  // The same gesture, now unlocked, shows that the still content above was due to the lock.
  scroll->ManualDragAllowed(true);
  Pointer(PointerPhase::Down, {200, 350});
  Pointer(PointerPhase::Move, {200, 300});
  Pointer(PointerPhase::Move, {200, 150});
  Pointer(PointerPhase::Up, {200, 150});
  // The pointer travels 200 in all, but the check asks only for more than 100, so it does not
  // depend on how much is used up before the drag begins.
  EXPECT_LT(ContentY(), -100.0f);
}

TEST(UiSettingsAsset, LoadsOnceAndRetriesAfterAFailedLoad) {
  test::TempResources resources;
  // The settings are kept between calls for the whole process. Resetting at the start and the end
  // keeps one test's settings out of the next.
  UiSettings::Reset();
  {
    LogCapture log;
    EXPECT_EQ(UiSettings::instance(resources.Get()), nullptr);
    EXPECT_TRUE(log.Contains("Settings/DefaultUiSettings"));
  }
  resources.Write("Settings/DefaultUiSettings.json",
                  R"({ "ColorPriceTooHigh": "#FF000080", "ColorPriceOk": "#00FF00" })");
  // The failed load was not remembered, so this call tries again and finds the new asset.
  const UiSettings* settings = UiSettings::instance(resources.Get());
  ASSERT_NE(settings, nullptr);
  // The last two hex digits are the alpha: 80 is 128. The green has six digits and no alpha.
  EXPECT_EQ(settings->ColorPriceTooHigh, Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(settings->ColorPriceOk, Color::FromBytes(0, 255, 0));
  resources.Write("Settings/DefaultUiSettings.json", R"({ "ColorPriceOk": "#0000FF" })");
  EXPECT_EQ(UiSettings::instance(resources.Get()), settings);  // kept, not read again
  UiSettings::Reset();
}

TEST(UiSettingsAsset, ThePackagedAssetHasBothColours) {
  UiSettings::Reset();
  LogCapture log;
  // The Resources object is a temporary that is gone after this line, so the settings must not
  // depend on it.
  const UiSettings* settings = UiSettings::instance(Resources(MG_RESOURCES_DIR));
  ASSERT_NE(settings, nullptr);
  // Different values show that the two colours did not fall back to one common default.
  EXPECT_NE(settings->ColorPriceTooHigh, settings->ColorPriceOk);
  EXPECT_EQ(log.CountAt(LogLevel::Warning) + log.CountAt(LogLevel::Error), 0);
  UiSettings::Reset();
}

}  // namespace
}  // namespace mg::test

namespace mg::test {
namespace {

class ComponentTemplates : public test::HostFixture {};

TEST_F(ComponentTemplates, TemplatesCarryTheComponentsWithTheirFields) {
  // The type names in the template can be resolved only after they are registered.
  RegisterCoreComponents();
  RegisterCoreComponents();  // again: nothing changes
  test::TempResources resources;
  host.Scenes().ProvideService(resources.Get());
  // Object fields take paths relative to their own object: "../Label" is the sibling, "." is the
  // object itself. The checks on goal and button below rely on this.
  resources.Write("UI/Badge.json", R"({
    "name": "Badge", "components": [ { "type": "RectTransform" } ],
    "children": [
      { "name": "Label", "components": [
          { "type": "RectTransform", "fields": { "anchors": "top-left", "size": [120, 40] } },
          { "type": "Text", "fields": { "text": "x" } },
          { "type": "VersionIndicator" } ] },
      { "name": "Back", "components": [
          { "type": "RectTransform", "fields": { "anchors": "top-left", "size": [10, 10] } },
          { "type": "CopySize", "fields": { "goal": "../Label", "additionalWidth": 5, "copyHeight": true } },
          { "type": "Bump", "fields": { "scaleValue": 1.3, "scaleTime": 0.4, "manualSwitch": true,
                                        "ease": "InOutSine" } },
          { "type": "WanderAround", "fields": { "TranslateAmplitude": [1, 0, 0], "TimeScale": 2 } },
          { "type": "AutoDestroyer", "fields": { "delay": 30 } } ] },
      { "name": "Hint", "components": [
          { "type": "RectTransform" }, { "type": "Button" },
          { "type": "QuickHidingButton", "fields": { "showTime": 2, "button": "." } } ] },
      { "name": "Tabs", "components": [
          { "type": "RectTransform" },
          { "type": "ToggleGroupWithEvents", "fields": { "invertOrder": true, "allowSwitchOff": true } } ] }
    ] })");
  LogCapture log;
  GameObject& badge = host.Scenes().Instantiate("UI/Badge", &MakeCanvas().transform());
  EXPECT_EQ(log.CountAt(LogLevel::Warning), 0);

  // The template gave the label "x"; the indicator replaced it when it woke.
  EXPECT_EQ(badge.transform().Find("Label")->gameObject().GetComponent<Text>()->GetText(), "v" + AppInfo{}.Version);
  GameObject& back = badge.transform().Find("Back")->gameObject();
  auto* copy = back.GetComponent<CopySize>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->goal.Get(), badge.transform().Find("Label")->gameObject().GetComponent<RectTransform>());
  EXPECT_FLOAT_EQ(copy->additionalWidth, 5);
  EXPECT_TRUE(copy->copyHeight);
  auto* bump = back.GetComponent<Bump>();
  EXPECT_FLOAT_EQ(bump->scaleValue, 1.3f);
  EXPECT_EQ(bump->ease, Ease::InOutSine);
  EXPECT_TRUE(bump->manualSwitch);
  // Bump starts pulsing on waking unless manualSwitch is set, so the template's fields must be
  // applied before that.
  EXPECT_FALSE(bump->IsPulsing());
  EXPECT_EQ(back.GetComponent<WanderAround>()->TranslateAmplitude, glm::vec3(1, 0, 0));
  EXPECT_FLOAT_EQ(back.GetComponent<AutoDestroyer>()->delay, 30);

  GameObject& hint = badge.transform().Find("Hint")->gameObject();
  auto* quick = hint.GetComponent<QuickHidingButton>();
  EXPECT_EQ(quick->button.Get(), hint.GetComponent<Button>());
  EXPECT_FLOAT_EQ(quick->showTime, 2);
  // The hint hides itself on waking, although the template does not mark it as inactive.
  EXPECT_FALSE(hint.ActiveSelf());
  auto* tabs = badge.transform().Find("Tabs")->gameObject().GetComponent<ToggleGroupWithEvents>();
  EXPECT_TRUE(tabs->invertOrder);
  EXPECT_TRUE(tabs->allowSwitchOff);

  Seconds(0.3);
  // The width is 120 + 2 x 5 = 130. The template sets no height margin, so the default of 50
  // applies: 40 + 2 x 50 = 140.
  EXPECT_EQ(badge.transform().Find("Back")->gameObject().GetComponent<RectTransform>()->Size(), glm::vec2(130, 140));
  // The game's own registration carries the kits too.
  for (const char* kit : {"GameCamera", "DragController", "PooledScrollRect", "ImageMaterialSwitcher"}) {
    EXPECT_TRUE(ComponentRegistry::Contains(kit)) << kit;
  }
}

}  // namespace
}  // namespace mg::test
