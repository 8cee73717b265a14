// The head start in the running game: a player whose best score passed the first milestone
// of the packaged table is offered one when a new run begins and, taking it (as the head-start
// window does after its ad), plays on from the milestone's wave with its defenders on the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/field/IDefenceField.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IEndlessModeSave.h"
#include "core/windows/UiBuilder.h"
#include "modes/headstart/HeadStartData.h"
#include "modes/headstart/IHeadStart.h"
#include "modes/headstart/IHeadStartAvailabilityProvider.h"
#include "modes/session/IGameManager.h"
#include "platform/ui/widgets/Button.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "ui/menus/StartGameWindow.h"

namespace mg::test {
namespace {

class HeadStartInGame : public Scenario {
 protected:
  /// A player whose finished runs reached `bestScore` presses Play.
  void PlayWithBestScore(int bestScore) {
    StartGame();
    ASSERT_TRUE(RunUntilGameStarted());
    Frame();
    Injector& injector = *app->Context();
    injector.Get<IEndlessModeSave>()->ResetSave(bestScore);
    injector.Get<RequestHeadstart>()->AddListener(listening, requests, [](int& n) { ++n; });
    auto open = injector.Get<UiBuilder>()->CurrentWindows();
    ASSERT_FALSE(open.empty());
    // The menu, under the note about ads closed early that stays over every screen.
    StartGameWindow* menu = nullptr;
    for (const auto& window : open)
      if (auto* found = dynamic_cast<StartGameWindow*>(window.Get())) menu = found;
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->transform().Find("Safe/Panel/Play")->gameObject().GetComponent<Button>()->Click());
    Frame(0.5);
  }
  bool Offered() {
    auto info = app->Context()->Get<IEndlessModeInfo>();
    return app->Context()->Get<IHeadStartAvailabilityProvider>()->ShouldGiveHeadstart(*info);
  }
  std::vector<int> GridLevels() {
    std::vector<int> levels;
    for (DefenderPlaceholder* slot : app->Context()->Get<IDefenceField>()->GetAllPlaceholders()) {
      const DefenderView* defender = slot != nullptr ? slot->Defender() : nullptr;
      if (defender != nullptr && defender->Model() != nullptr) levels.push_back(defender->Model()->Level);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
  }

  int requests = 0;
  Lifetime listening;
};

TEST_F(HeadStartInGame, ABestScoreAboveTheFirstMilestoneIsOfferedItsWaveAndDefenders) {
  PlayWithBestScore(45);
  ASSERT_EQ(requests, 1) << "a new run asks for the head start";
  ASSERT_TRUE(Offered());
  Injector& injector = *app->Context();
  auto headStart = injector.Get<IHeadStart>();
  const int best = injector.Get<IEndlessModeInfo>()->BestScore();
  EXPECT_EQ(best, 45);
  EXPECT_EQ(headStart->GetWaveNumberAfterHeadstart(best), 11);
  EXPECT_EQ(headStart->GetFieldDefenderLevel(best), 2);
  const HeadStartData data(1, headStart->GetSpawnCount(best), headStart->GetWaveNumberAfterHeadstart(best),
                           headStart->GetAdditionalDefenders(best));
  injector.Get<IGameManager>()->HeadStart(data);
  Frame(1.0);
  auto info = injector.Get<IEndlessModeInfo>();
  EXPECT_EQ(info->Wave(), 11);
  EXPECT_TRUE(info->IsHeadstart());
  EXPECT_EQ(GridLevels(), (std::vector<int>{1, 1, 2, 2})) << "the milestone's defenders stand on the grid";
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

TEST_F(HeadStartInGame, ABestScoreAtTheFirstMilestoneIsNotOffered) {
  PlayWithBestScore(30);
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(Offered());
}

}  // namespace
}  // namespace mg::test
