/*
 * Runs the whole application up to its main menu and checks how the menu opens, how it answers the
 * back key and what its two buttons do. A test calls StartToMenu first, because it fetches the
 * UiBuilder from which the helpers read the open windows. Input and clicks take effect over the
 * following frames, so each step runs some frames before it looks at the windows again. Overlays
 * are left out when the topmost screen is sought, but not when windows of a type are counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/defenders/DefenderPlaceholder.h"
#include "board/field/IDefenceField.h"
#include "modes/session/IGameModeInfo.h"
#include "core/windows/ExitWindow.h"
#include "core/windows/UiBuilder.h"
#include "core/windows/UiRoot.h"
#include "platform/input/Key.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "ui/menus/StartGameWindow.h"

namespace mg::test {
namespace {

class FirstWindow : public Scenario {
 protected:
  void StartToMenu(GameCompositionOptions options = {}) {
    StartGame(options);
    ASSERT_TRUE(RunUntilGameStarted());
    Frame();
    builder = app->Context()->Get<UiBuilder>();
  }
  /// The open windows of type T.
  template <typename T>
  int CountOpen() const {
    int count = 0;
    for (const auto& open : builder->CurrentWindows()) count += dynamic_cast<T*>(open.Get()) != nullptr ? 1 : 0;
    return count;
  }
  /// The topmost screen, when it is the menu (the note about ads closed early stays over
  /// every screen and is none).
  StartGameWindow* Menu() const {
    // The last entry is the topmost screen, so this is null when no screen is open and also when
    // another screen covers the menu.
    const auto open = Screens();
    return open.empty() ? nullptr : dynamic_cast<StartGameWindow*>(open.back().Get());
  }
  std::vector<Handle<Window<>>> Screens() const {
    std::vector<Handle<Window<>>> screens;
    for (const auto& open : builder->CurrentWindows())
      if (!open->IsOverlay()) screens.push_back(open);
    return screens;
  }
  // Needs the menu to be the topmost screen. A path that isn't found throws with its name, which
  // fails the test with a readable message instead of a null dereference.
  Transform& Child(const std::string& path) const {
    Transform* found = Menu()->transform().Find(path);
    if (found == nullptr) throw std::runtime_error("no " + path + " in the menu");
    return *found;
  }
  void PressEscape() {
    // The press is posted to the host's dispatcher and not fed directly, so it reaches the input
    // while a frame runs. The first frame below handles it.
    host->Dispatcher().Post([this] {
      host->GetInput().FeedKey(Key::Escape, true);
      host->GetInput().FeedKey(Key::Escape, false);
    });
    Frame();
    Frame(0.5);  // anything the key opened has faded in
  }

  // Null until StartToMenu has run.
  std::shared_ptr<UiBuilder> builder;
};

TEST_F(FirstWindow, TheGameOpensOnTheMainMenuOnTheLocalRootInThePlayersLanguage) {
  GameCompositionOptions options;
  // Has to be set before the game starts. German labels prove that the option was followed, as
  // "Spielen" could not come from English texts.
  options.lang = "de";
  StartToMenu(options);

  ASSERT_EQ(Screens().size(), 1u);
  StartGameWindow* menu = Menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->gameObject().ActiveInHierarchy());
  UiRoot* root = menu->GetComponentInParent<UiRoot>();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Type(), UiRootType::Local);

  EXPECT_EQ(Child("Safe/Panel/Play/Label").gameObject().GetComponent<Text>()->GetText(), "Spielen");
  EXPECT_EQ(Child("Safe/Panel/DailyChallenge/Label").gameObject().GetComponent<Text>()->GetText(), "Tagesaufgabe");
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

// The key is pressed twice to show that the first press leaves nothing behind that changes the
// answer to the second. A count of exactly 1 also rules out a second menu opened over the first.
TEST_F(FirstWindow, TheBackKeyOnTheMenuGoesToTheMenuWhichKeepsItOpenWithoutTheExitPrompt) {
  StartToMenu();
  ASSERT_NE(Menu(), nullptr);

  PressEscape();
  EXPECT_EQ(CountOpen<ExitWindow>(), 0);
  EXPECT_EQ(CountOpen<StartGameWindow>(), 1);
  PressEscape();
  EXPECT_EQ(CountOpen<ExitWindow>(), 0);
  EXPECT_EQ(CountOpen<StartGameWindow>(), 1);

  // The same key with no window open asks whether to leave.
  Menu()->Close();
  // Gives the menu time to finish closing; while it still counts as open, the key would not lead
  // to the exit prompt.
  Frame(0.5);
  ASSERT_FALSE(builder->IsAnyWindowsOpened());
  PressEscape();
  EXPECT_EQ(CountOpen<ExitWindow>(), 1);
}

TEST_F(FirstWindow, PlayClosesTheMenuAndStartsARunWhileTheDailyChallengeIsNotThereYet) {
  StartToMenu();
  ASSERT_NE(Menu(), nullptr);

  // Click has to report success, so a button that can't be pressed fails here and not in a later
  // check.
  ASSERT_TRUE(Child("Safe/Panel/DailyChallenge").gameObject().GetComponent<Button>()->Click());
  EXPECT_TRUE(log.Contains("the Daily challenge is not built yet"));
  Frame(0.5);
  // The daily challenge button only leaves a message in the log, and the menu must still be there
  // for Play.
  EXPECT_EQ(CountOpen<StartGameWindow>(), 1);

  ASSERT_TRUE(Child("Safe/Panel/Play").gameObject().GetComponent<Button>()->Click());
  Frame(0.5);
  EXPECT_EQ(CountOpen<StartGameWindow>(), 0);
  // The board is laid out, the first defender waits in the spawn slot and the first wave came.
  auto field = app->Context()->Get<IDefenceField>();
  EXPECT_FALSE(field->GetAllPlaceholders().empty());
  ASSERT_NE(field->GetSpawnPlaceholder(), nullptr);
  EXPECT_NE(field->GetSpawnPlaceholder()->Defender(), nullptr);
  EXPECT_EQ(app->Context()->Get<IGameModeInfo>()->Wave(), 1);
  // The message about the daily challenge is in this same log, so it must have been written below
  // the error level.
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

}  // namespace
}  // namespace mg::test
