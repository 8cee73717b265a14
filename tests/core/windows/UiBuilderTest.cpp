/*
 * Checks the window builder from loading a template to destroying the window: placement under a
 * root, options, backdrops, hiding, closing and the list of open windows. The fixture's windows
 * and signals write their steps to a shared event list, which tests clear before the action of
 * interest and then compare or count. Windows with the immediate fader finish opening and closing
 * within the call, while sliding ones need time to be stepped. A window leaves the open list as
 * soon as closing starts, and a sliding one is destroyed only after its fade.
 */
#include <gtest/gtest.h>

#include "WindowsFixture.h"
#include "core/windows/SideMenuWindow.h"
#include "core/windows/InfoPopUp.h"
#include "core/windows/UiBackground.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"

namespace mg::test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(WindowsTest, ImmediateWindowOpensAndClosesWithinTheCalls) {
  EXPECT_FALSE(builder->IsAnyWindowsOpened());
  Handle<PlainWindow> window = builder->CreateWindow<PlainWindow>(UiRootType::Local);
  ASSERT_TRUE(window);
  // Opened was already raised inside CreateWindow, so this handler never runs and its text is
  // absent from the list below. Code that must hear of the opening has to use the signals instead.
  window->Opened.Subscribe(listener.Watch(), [] { Events().push_back("Opened (late subscriber)"); });
  EXPECT_EQ(Events(), (Strings{"WindowOpening PlainWindow", "OnWindowOpened", "WindowOpened PlainWindow"}));
  EXPECT_FALSE(window->IsHidden);
  // The window's direct parent is the container for windows inside the root, not the root itself.
  EXPECT_EQ(&window->gameObject().transform().Parent()->gameObject(), &LocalWindows().gameObject());
  EXPECT_TRUE(builder->IsAnyWindowsOpened());

  Events().clear();
  window->Closing.Subscribe(listener.Watch(), [&] {
    Events().push_back(std::string("Closing, still listed: ") + (builder->IsAnyWindowsOpened() ? "no" : "removed"));
  });
  window->Closed.Subscribe(listener.Watch(), [] { Events().push_back("Closed"); });
  window->Close();
  // Removal from the open list is subscribed when the window is tracked, before any later handler.
  EXPECT_EQ(Events(), (Strings{"BeforeClosing", "WindowClosing PlainWindow", "Closing, still listed: removed", "Closed",
                               "WindowClosed PlainWindow"}));
  EXPECT_FALSE(window.Valid());  // destruction requested within Close
  EXPECT_FALSE(builder->IsAnyWindowsOpened());
}

TEST_F(WindowsTest, EveryOpeningMakesANewWindowFromOneTemplateLoad) {
  Handle<PlainWindow> first = builder->CreateWindow<PlainWindow>();
  Handle<PlainWindow> second = builder->CreateWindow<PlainWindow>();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.Get(), second.Get());
  // Both windows are made from the cached template, so the loading line is logged once for two
  // openings.
  EXPECT_EQ(log.Count("loading UI/PlainWindow"), 1);

  const std::vector<Handle<Window<>>> before = builder->CurrentWindows();
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[0].Get(), first.Get());
  EXPECT_EQ(before[1].Get(), second.Get());
  second->Close();
  EXPECT_EQ(before.size(), 2u);  // a copy
  EXPECT_EQ(builder->CurrentWindows().size(), 1u);

  // A closed window is gone for good: the next opening builds another.
  Handle<PlainWindow> third = builder->CreateWindow<PlainWindow>();
  EXPECT_TRUE(third);
  // Closing a window does not drop its template: the third window is new, but the load count is
  // still one.
  EXPECT_EQ(log.Count("loading UI/PlainWindow"), 1);
}

TEST_F(WindowsTest, MissingTemplateThrowsMakesNothingAndIsLookedUpAgain) {
  EXPECT_THROW(builder->CreateWindow<MissingWindow>(), WindowNotFoundException);
  try {
    builder->CreateWindow<MissingWindow>();
  } catch (const WindowNotFoundException& error) {
    EXPECT_NE(std::string(error.what()).find("MissingWindow"), std::string::npos);
  }
  EXPECT_FALSE(builder->IsAnyWindowsOpened());
  EXPECT_TRUE(Events().empty());
  // The template is looked up before any object is made, so a failure leaves nothing behind in the
  // scene.
  EXPECT_EQ(LocalWindows().ChildCount(), 0);

  // The game goes on, and a template that appears later is found.
  Step();
  Step();
  Handle<PlainWindow> other = builder->CreateWindow<PlainWindow>();
  EXPECT_TRUE(other);
  resources.Write("UI/MissingWindow.json", WindowLayout("MissingWindow"));
  Handle<MissingWindow> found = builder->CreateWindow<MissingWindow>();
  EXPECT_TRUE(found);
  // Two failed attempts and one success make three loads: a miss is not remembered, or the file
  // written above would never be found.
  EXPECT_EQ(log.Count("loading UI/MissingWindow"), 3);
}

TEST_F(WindowsTest, MissingRootThrowsWithItsName) {
  try {
    // The fixture supplies only the Local root. Reaching the next line would mean no exception was
    // thrown, and FAIL then ends the test.
    builder->CreateWindow<PlainWindow>(UiRootType::Global);
    FAIL() << "no Global root exists";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Can not find UiRoot of type Global");
  }
  // Once the root is in the scene the same call works, so the earlier failure was not remembered.
  host->Scenes().Instantiate("UI/UiRootGlobal");
  Handle<PlainWindow> global = builder->CreateWindow<PlainWindow>(UiRootType::Global);
  ASSERT_TRUE(global);
  EXPECT_EQ(global->gameObject().Parent()->Parent()->Name(), "UiRootGlobal");
}

TEST_F(WindowsTest, PopUpsGoUnderThePopUpParent) {
  // Both calls use the default root; the type of the window alone decides which container it goes
  // into.
  Handle<PopWindow> popup = builder->CreateWindow<PopWindow>();
  Handle<PlainWindow> plain = builder->CreateWindow<PlainWindow>();
  EXPECT_EQ(popup->gameObject().Parent()->Name(), "PopUps");
  EXPECT_EQ(plain->gameObject().Parent()->Name(), "Windows");
}

TEST_F(WindowsTest, OptionsPrepareTheWindowAfterItOpened) {
  Handle<CountWindow> window = builder->CreateWindowWithOptions<CountWindow>(std::make_shared<CountOptions>(42));
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Options->Count, 42);
  // With the immediate fader the window has announced itself before it is prepared.
  EXPECT_EQ(Events(), (Strings{"WindowOpening CountWindow", "WindowOpened CountWindow", "Prepare 42"}));

  Events().clear();
  // Without options there is no Prepare step at all, so a window that can be opened both ways has
  // to cope with Options being null.
  Handle<CountWindow> bare = builder->CreateWindow<CountWindow>();
  EXPECT_EQ(bare->Options, nullptr);  // DefaultOptions is for windows shown with options
  EXPECT_EQ(Events(), (Strings{"WindowOpening CountWindow", "WindowOpened CountWindow"}));
}

TEST_F(WindowsTest, AnimatedWindowIsPreparedWhileItFadesIn) {
  Handle<SlidingCountWindow> window =
      builder->CreateWindowWithOptions<SlidingCountWindow>(std::make_shared<CountOptions>(3));
  // Here Prepare comes before WindowOpened, the reverse of the immediate case. Code in Prepare can
  // therefore not rely on the window being fully shown, nor on it still being on its way.
  EXPECT_EQ(Events(), (Strings{"WindowOpening SlidingCountWindow", "Prepare 3"}));
  EXPECT_TRUE(builder->IsAnyWindowsOpened());
  Step(0.1);
  EXPECT_EQ(Count("WindowOpened SlidingCountWindow"), 0);
  // The fade is still running at 0.1 s and is over by 0.25 s.
  Step(0.15);
  EXPECT_EQ(Count("WindowOpened SlidingCountWindow"), 1);
}

TEST_F(WindowsTest, RefusedOptionsAreLoggedAndTheWindowDoesNotStayOpen) {
  // The wrong type of options does not throw: the builder logs the error and returns a handle that
  // is not valid, so callers have to check it.
  Handle<CountWindow> wrong = builder->CreateWindowWithOptions<CountWindow>(std::make_shared<OtherOptions>());
  EXPECT_TRUE(log.Contains("Error while opening window CountWindow (CountWindow): options must have type CountOptions "
                           "but have OtherOptions"));
  // The other way to be refused: PlainWindow takes no options of any type.
  Handle<PlainWindow> plain = builder->CreateWindowWithOptions<PlainWindow>(std::make_shared<CountOptions>(1));
  EXPECT_TRUE(log.Contains("Window PlainWindow (PlainWindow) can not parse any options, use Window<T> instead"));

  EXPECT_FALSE(wrong.Valid());
  EXPECT_FALSE(plain.Valid());
  // Listeners hear neither an opening nor a closing, so a refused window leaves no unmatched
  // announcement.
  EXPECT_TRUE(Events().empty());
  // Neither counts as open, so nothing blocks the back key or the windows check.
  EXPECT_FALSE(builder->IsAnyWindowsOpened());
}

TEST_F(WindowsTest, ClosingTwiceInOneUpdateAnnouncesOnce) {
  Handle<PlainWindow> quick = Open<PlainWindow>("quick");
  Handle<SlidingWindow> slow = Open<SlidingWindow>("slow");
  // Lets the sliding window finish its fade-in, so that the test is about closing alone.
  Step(0.3);
  Events().clear();
  // A button tapped twice in one update: the second call reaches an object whose
  // destruction is already requested (its memory lasts until the end of the frame).
  PlainWindow* quickWindow = quick.Get();
  // Raw pointers are used because the handle to the quick window turns invalid at its first Close,
  // and the second call could not be made through it.
  SlidingWindow* slowWindow = slow.Get();
  for (int i = 0; i < 2; ++i) {
    quickWindow->Close();
    slowWindow->Close();
  }
  Step(0.1);
  // By now the frame has ended and the quick window is gone, but the slow one is still alive and
  // must ignore a third call.
  slow->Close();  // still fading out
  Step(0.2);
  EXPECT_EQ(Count("WindowClosing quick"), 1);
  EXPECT_EQ(Count("WindowClosed quick"), 1);
  EXPECT_EQ(Count("WindowClosing slow"), 1);
  EXPECT_EQ(Count("WindowClosed slow"), 1);
  // This entry carries no window name, so two means one for each window.
  EXPECT_EQ(Count("BeforeClosing"), 2);
  EXPECT_FALSE(slow.Valid());
}

TEST_F(WindowsTest, AnimatedWindowLeavesTheListAtOnceAndIsDestroyedAfterItsFade) {
  Handle<SlidingWindow> window = Open<SlidingWindow>("slide");
  Step(0.3);
  window->Close();
  // The list is already empty although the object is still sliding out, so a fading window does
  // not count as open.
  EXPECT_FALSE(builder->IsAnyWindowsOpened());
  EXPECT_TRUE(window.Valid());
  EXPECT_EQ(Count("WindowClosed slide"), 0);
  // 0.25 s is enough for the whole slide; only then do WindowClosed and the destruction follow.
  Step(0.25);
  EXPECT_EQ(Count("WindowClosed slide"), 1);
  EXPECT_FALSE(window.Valid());
}

TEST_F(WindowsTest, HiddenWindowStaysOpenAndShowsAgain) {
  Handle<SlidingWindow> window = Open<SlidingWindow>("slide");
  Step(0.3);
  const glm::vec3 place = window->transform().LocalPosition();
  window->Hide();
  Step(0.3);
  EXPECT_TRUE(window->IsHidden);
  EXPECT_FALSE(window->gameObject().ActiveSelf());
  // Hiding is not closing: the object is switched off, yet the window still counts as open.
  EXPECT_TRUE(builder->IsAnyWindowsOpened());
  // The slide-out moved the window, and the fader put it back. Otherwise each round of hiding and
  // showing would shift it further.
  EXPECT_EQ(window->transform().LocalPosition(), place);
  Events().clear();
  window->Show();
  EXPECT_TRUE(window->gameObject().ActiveSelf());
  Step(0.3);
  EXPECT_FALSE(window->IsHidden);
  // Showing again announces WindowOpened a second time in the window's life, so listeners cannot
  // take it as a sign of a new window.
  EXPECT_EQ(Count("WindowOpened slide"), 1);
}

// One combination of the layout's wish and the caller's request. Either is enough to get a
// backdrop.
struct BackdropCase {
  const char* name;
  bool wanted;         // the layout's showBackground
  bool asked;          // the caller's withBackground
  bool expected;
};

TEST_F(WindowsTest, BackdropWhenAskedOrWantedSitsDirectlyBehind) {
  const BackdropCase cases[] = {
      {"neither", false, false, false},
      {"asked", false, true, true},
      {"wanted", true, false, true},
      {"both", true, true, true},
  };
  for (const BackdropCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives the tested window a sibling in front of it in the list, so index - 1 exists even when
    // no backdrop is made.
    Open<PlainWindow>("earlier");
    // The two window types are wrapped in a common handle, since both branches of the conditional
    // need one type.
    Handle<Window<>> window = c.wanted ? Handle<Window<>>(Open<BackdropWindow>(c.name, nullptr, c.asked))
                                       : Handle<Window<>>(Open<PlainWindow>(c.name, nullptr, c.asked));
    const int index = window->transform().GetSiblingIndex();
    ASSERT_GT(index, 0);
    GameObject& behind = LocalWindows().GetChild(index - 1).gameObject();
    EXPECT_EQ(behind.GetComponent<UiBackground>() != nullptr, c.expected);
    // CurrentWindows returns a copy, so windows can leave the builder's list while this loop runs.
    for (const auto& open : builder->CurrentWindows()) open->Close();
    Step();
    // After the update the windows and their backdrops are gone, and the next case starts with an
    // empty parent.
    EXPECT_EQ(LocalWindows().ChildCount(), 0);
  }
}

TEST_F(WindowsTest, BackdropGoesWhenClosingStartsAndClosesItsWindowOnTheFirstClickOnly) {
  // The last argument asks for a backdrop, which sits one sibling place before its window.
  Handle<ClickAwayWindow> window = Open<ClickAwayWindow>("away", nullptr, true);
  Step(0.3);
  GameObject& behind = LocalWindows().GetChild(window->transform().GetSiblingIndex() - 1).gameObject();
  UiBackground* backdrop = behind.GetComponent<UiBackground>();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(behind.GetComponent<Image>()->GetColor().a, 0.0f);  // transparent, yet it takes the click

  Events().clear();
  EXPECT_TRUE(backdrop->button->Click());
  // The backdrop goes when closing starts, not when the fade ends, so it does not block the screen
  // during the slide-out.
  EXPECT_TRUE(backdrop->IsDestroyed());  // at once, while the window still fades out
  EXPECT_TRUE(window.Valid());
  // The destroyed backdrop's memory lasts until the next Step, so the call is still possible. It
  // must not start a second closing, which the counts below confirm.
  backdrop->Click();  // a second tap during the fade-out
  Step(0.3);
  EXPECT_EQ(Count("WindowClosing away"), 1);
  EXPECT_EQ(Count("WindowClosed away"), 1);
  EXPECT_FALSE(window.Valid());
}

TEST_F(WindowsTest, OrdinaryBackdropIsDarkAndIgnoresClicks) {
  // No backdrop is asked for here; this one comes from the window's own layout.
  Handle<BackdropWindow> window = Open<BackdropWindow>("dark");
  GameObject& behind = LocalWindows().GetChild(window->transform().GetSiblingIndex() - 1).gameObject();
  UiBackground* backdrop = behind.GetComponent<UiBackground>();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_GT(behind.GetComponent<Image>()->GetColor().a, 0.5f);
  // The click is delivered, but this window does not close when its backdrop is tapped, so it
  // stays open.
  backdrop->button->Click();
  EXPECT_TRUE(window.Valid());
  EXPECT_TRUE(builder->IsAnyWindowsOpened());
}

}  // namespace
}  // namespace mg::test

namespace mg::test {
namespace {

TEST_F(WindowsTest, InfoPopUpWithTheSameTextShowsOnceAndGoesByItselfWhilePaused) {
  builder->ShowInfoPopUp("Saved!");
  // The same text is already on screen, so this call opens nothing; three calls leave two pop-ups.
  builder->ShowInfoPopUp("Saved!");
  builder->ShowInfoPopUp("Another");
  const auto open = builder->CurrentWindows();
  ASSERT_EQ(open.size(), 2u);
  auto* popup = dynamic_cast<InfoPopUp*>(open[0].Get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->gameObject().Parent()->Name(), "PopUps");
  EXPECT_EQ(popup->text->GetText(), "Saved!");
  EXPECT_EQ(popup->lifetime, 3.0f);

  // Stops game time. The pop-ups must still run out, since their lifetime of 3 s is counted in
  // real time.
  host->Clock().SetTimeScale(0);
  Step(2.9);
  EXPECT_EQ(builder->CurrentWindows().size(), 2u);
  // 2.9 + 0.2 = 3.1 s, just past the lifetime. Both pop-ups leave the list now, but their
  // slide-out is still to come.
  Step(0.2);
  EXPECT_FALSE(builder->IsAnyWindowsOpened());
  Step(0.3);  // the slide-out runs in real time too
  EXPECT_EQ(Count("WindowClosed InfoPopUp"), 2);
  host->Clock().SetTimeScale(1);
}

}  // namespace
}  // namespace mg::test

namespace mg::test {
namespace {

TEST_F(WindowsTest, SideMenuOpenedByItsButtonClosesWhenAnotherWindowOpens) {
  // The layout is written before the click that first needs it, and asks for a backdrop.
  resources.Write("UI/SideMenuWindow.json", WindowLayout("SideMenuWindow", "", R"({ "showBackground": true })"));
  GameObject& menuButton = host->Scenes().CreateGameObject("MenuButton", &LocalWindows());
  menuButton.AddComponent<RectTransform>();
  menuButton.AddComponent<Button>();
  menuButton.AddComponent<SideMenuWindowOpener>();
  Step();  // the opener starts and listens to its button

  menuButton.GetComponent<Button>()->Click();
  auto open = builder->CurrentWindows();
  ASSERT_EQ(open.size(), 1u);
  Handle<Window<>> menu = open[0];
  ASSERT_NE(dynamic_cast<SideMenuWindow*>(menu.Get()), nullptr);
  GameObject& behind = LocalWindows().GetChild(menu->transform().GetSiblingIndex() - 1).gameObject();
  ASSERT_NE(behind.GetComponent<UiBackground>(), nullptr);
  // The menu's backdrop is fully transparent, unlike the dark one of an ordinary window.
  EXPECT_EQ(behind.GetComponent<Image>()->GetColor().a, 0.0f);
  Step();  // the menu starts and listens for other windows

  Events().clear();
  Open<PlainWindow>("other");
  // No time is stepped between opening the other window and this check, so the menu closes within
  // that very call.
  EXPECT_FALSE(menu.Valid());
  ASSERT_GE(Events().size(), 2u);  // the menu goes as the other window starts opening
  // The menu reacts to WindowOpening, not to WindowOpened, so it starts to go before the new
  // window is up. The size check above keeps these two reads within the list.
  EXPECT_EQ(Events()[0], "WindowOpening PlainWindow");
  EXPECT_EQ(Events()[1], "WindowClosing SideMenuWindow");
  ASSERT_EQ(builder->CurrentWindows().size(), 1u);
  EXPECT_EQ(builder->CurrentWindows()[0]->gameObject().Name(), "other");
}

}  // namespace
}  // namespace mg::test
