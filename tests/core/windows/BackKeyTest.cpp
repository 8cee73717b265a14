/*
 * Checks what a press of the back key does: it goes to the topmost window, or opens the exit
 * prompt if no window is open, and is ignored before the game starts or while a tutorial runs.
 * Tests press the key through the fixture, then read the list of open windows, the event log and
 * the recorded quit requests. A window leaves the list when closing starts, but a fading one lives
 * on, so its handle is checked separately.
 */
#include <gtest/gtest.h>

#include "WindowsFixture.h"
#include "core/windows/CancelButtonHandler.h"
#include "core/windows/ExitWindow.h"
#include "core/windows/WindowTexts.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace mg::test {
namespace {

class BackKeyTest : public WindowsTest {
 protected:
  BackKeyTest() {
    injector.Get<QuitFromApp>()->AddListener(listener, *this, &BackKeyTest::OnQuit);
    Step();  // the handler starts
  }
  void OnQuit(bool critical) { quits.push_back(critical); }
  void StartGame() { injector.Get<GameStarted>()->Dispatch(); }
  /// The exit prompt, if it is open.
  ExitWindow* Prompt() {
    // A prompt that is fading out has already left this list, so it is not found.
    for (const auto& open : builder->CurrentWindows()) {
      if (auto* exit = dynamic_cast<ExitWindow*>(open.Get())) return exit;
    }
    return nullptr;
  }

  std::vector<bool> quits;
};

TEST_F(BackKeyTest, IgnoredUntilTheGameHasStarted) {
  PressBack();
  EXPECT_EQ(Prompt(), nullptr);
  StartGame();
  PressBack();
  EXPECT_NE(Prompt(), nullptr);
}

TEST_F(BackKeyTest, TopmostWindowFirstThenTheExitPromptWhichTheNextPressCloses) {
  StartGame();
  Open<PlainWindow>("first");
  Open<PlainWindow>("second");
  // Drops the opening events, so the comparison below covers the key press alone.
  Events().clear();

  PressBack();
  EXPECT_EQ(Events(), (std::vector<std::string>{"OnBackPressed second", "BeforeClosing", "WindowClosing second",
                                                "WindowClosed second"}));
  ASSERT_EQ(builder->CurrentWindows().size(), 1u);
  EXPECT_EQ(builder->CurrentWindows()[0]->gameObject().Name(), "first");

  PressBack();
  EXPECT_EQ(Count("WindowClosed first"), 1);
  EXPECT_FALSE(builder->IsAnyWindowsOpened());

  // The first two presses used up both windows; with none left, this one brings up the prompt.
  PressBack();
  ExitWindow* prompt = Prompt();
  ASSERT_NE(prompt, nullptr);
  // The raw pointer dangles once the prompt is destroyed, whereas the handle can still be asked
  // whether it is valid.
  Handle<ExitWindow> exit(prompt);
  Step(0.3);  // fully shown
  EXPECT_EQ(Count("WindowOpened ExitWindow"), 1);

  PressBack();
  EXPECT_FALSE(builder->IsAnyWindowsOpened());
  EXPECT_TRUE(exit.Valid());  // fading out
  Step(0.2);
  EXPECT_FALSE(exit.Valid());
  EXPECT_EQ(Count("WindowClosed ExitWindow"), 1);
  // Dismissing the prompt with the back key is not a request to quit.
  EXPECT_TRUE(quits.empty());
}

TEST_F(BackKeyTest, AWindowWithoutABackOperationStaysAndNoPromptOpens) {
  StartGame();
  Handle<PlainWindow> window = Open<PlainWindow>("stays");
  // The window still receives each press but declines to close. As it stays on top, the presses
  // never get as far as the exit prompt.
  window->closesOnBack = false;
  PressBack();
  PressBack();
  EXPECT_EQ(Count("OnBackPressed stays"), 2);
  EXPECT_TRUE(window.Valid());
  EXPECT_EQ(Prompt(), nullptr);
}

TEST_F(BackKeyTest, IgnoredWhileATutorialHoldsTheScreen) {
  StartGame();
  tutorial.running = true;
  PressBack();
  EXPECT_EQ(Prompt(), nullptr);
  tutorial.running = false;
  PressBack();
  EXPECT_NE(Prompt(), nullptr);
}

TEST_F(BackKeyTest, ExitPromptButtonsQuitOrStay) {
  StartGame();
  PressBack();
  ExitWindow* prompt = Prompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->showBackground);
  Transform* yes = prompt->transform().Find("Panel/Yes");
  Transform* no = prompt->transform().Find("Panel/No");
  ASSERT_TRUE(yes && no);

  yes->gameObject().GetComponent<Button>()->Click();
  // Yes sends exactly one quit request, with critical set to false.
  EXPECT_EQ(quits, std::vector<bool>{false});

  Handle<ExitWindow> exit(prompt);
  no->gameObject().GetComponent<Button>()->Click();
  EXPECT_FALSE(builder->IsAnyWindowsOpened());
  Step(0.2);
  EXPECT_FALSE(exit.Valid());
}

TEST_F(BackKeyTest, MissingExitPromptLayoutIsLoggedAndTheGameGoesOn) {
  std::filesystem::remove(resources.Get().Root() / "UI" / "ExitWindow.json");
  // The template cache is static and may still hold the prompt from an earlier test; without
  // clearing it, deleting the file might go unnoticed.
  UiBuilder::ClearCache();
  StartGame();
  PressBack();
  EXPECT_TRUE(log.Contains("No window template found for ExitWindow"));
  Step();
  // The failed prompt must leave neither the builder nor the key handler stuck: a new window opens
  // and the back key closes it.
  Handle<PlainWindow> window = Open<PlainWindow>("later");
  EXPECT_TRUE(window);
  PressBack();
  EXPECT_EQ(Count("WindowClosed later"), 1);
}

TEST_F(BackKeyTest, ExitPromptTextsComeFromTheTextTable) {
  // Knows a single key and returns any other key unchanged, which is how a missing text is
  // recognised.
  WindowTexts::Of(host->Scenes()).SetLocalizer([](std::string_view key) {
    return key == "idExitTitle" ? std::string("Quitter ?") : std::string(key);
  });
  StartGame();
  PressBack();
  ExitWindow* prompt = Prompt();
  ASSERT_NE(prompt, nullptr);
  auto label = [&](const char* path) { return prompt->transform().Find(path)->gameObject().GetComponent<Text>()->GetText(); };
  EXPECT_EQ(label("Panel/Title"), "Quitter ?");
  EXPECT_EQ(label("Panel/Yes/Label"), "Yes");  // a key the table lacks keeps the layout's text
}

}  // namespace
}  // namespace mg::test
