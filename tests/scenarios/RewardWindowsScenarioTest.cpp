// The boss and goal windows in the whole game, headless: opened by their signals, paid through
// the real ad button, flights and save, exactly once, also when the game stops while the gems
// are still in the air.
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "board/signals/GameSignals.h"
#include "core/contracts/Currencies.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/IWallet.h"
#include "core/windows/UiBuilder.h"
#include "platform/scene/Transform.h"
#include "services/rewards/Rewarder.h"
#include "services/saves/LocalSaveWorker.h"
#include "services/saves/SaveWriteQueue.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "ui/ads/AdButtonView.h"
#include "ui/rewards/BossDefeatedWindow.h"
#include "ui/rewards/GoalCompletedWindow.h"

namespace mg::test {
namespace {

// Drives the reward windows by signal and follows the money through three readings: the wallet,
// the rewards still pending and the number of saves written.
class RewardWindowsScenario : public Scenario {
 protected:
  Injector& Context() { return *app->Context(); }
  Amount Gems() { return Context().Get<IWallet>()->GetAmountOf(Stars::Instance()); }
  Rewarder& TheRewarder() { return *Context().Get<Rewarder>(); }
  std::uint64_t Written() { return Context().Get<SaveWriteQueue>()->WrittenCount(); }
  // Counts game time in steps of a thirtieth of a second, so 60 seconds are about 1800 frames. The
  // condition is asked once more at the end, so one that the last frame fulfils still counts.
  bool RunUntil(const std::function<bool()>& done, double seconds = 60) {
    for (double t = 0; t < seconds && !done(); t += 1.0 / 30) Frame(1.0 / 30);
    return done();
  }
  template <typename T>
  T* OpenWindow() {
    for (const auto& window : Context().Get<UiBuilder>()->CurrentWindows())
      if (auto* found = dynamic_cast<T*>(window.Get())) return found;
    return nullptr;
  }
  /// Starts the game and waits for the ad network and the first save.
  void Start() {
    StartGame();
    ASSERT_TRUE(RunUntilGameStarted());
    // The written save matters as much as the ad: KillAndStart copies the save file, which has to
    // exist by then.
    ASSERT_TRUE(RunUntil([this] { return Context().Get<IAdvertiser>()->HasRewardedVideos() && Written() >= 1; }));
  }
  /// The process dies now: the data folder keeps what the last written save holds.
  void KillAndStart() {
    const auto saveFile = dataDir / LocalSaveWorker::FileName;
    const auto killed = dataDir / "killed-copy";
    // Set aside before the stop, because an orderly stop may save again and so store what a killed
    // process would have lost. It is put back afterwards, and overwriting allows a second kill in
    // the same test.
    std::filesystem::copy_file(saveFile, killed, std::filesystem::copy_options::overwrite_existing);
    StopGame();
    std::filesystem::copy_file(killed, saveFile, std::filesystem::copy_options::overwrite_existing);
    // Drops the stopped game's entries, so the log speaks only of the new start.
    log.Clear();
    StartGame();
    ASSERT_TRUE(RunUntilGameStarted());
  }
};

TEST_F(RewardWindowsScenario, ABossRewardTripledByItsAdIsPaidOnceWhenTheGameStopsWithTheGemsInTheAir) {
  Start();
  const Amount before = Gems();
  // A reward of 15 with a factor of 3: the ad should bring the total to 15 * 3 = 45.
  Context().Get<OpenBossDefeatedWindow>()->Dispatch(std::make_shared<BossDefeatedWindowOptions>(15, 3));
  ASSERT_TRUE(RunUntil([this] { return OpenWindow<BossDefeatedWindow>() != nullptr; }, 1));
  BossDefeatedWindow* window = OpenWindow<BossDefeatedWindow>();
  auto* ad = window->transform().Find("Panel/AdButton")->gameObject().GetComponent<AdButtonView>();
  ASSERT_NE(ad, nullptr);
  // The button may need some frames before it can offer the ad, so the test waits for it before
  // pressing.
  ASSERT_TRUE(RunUntil([ad] { return ad->AdAvailable(); }, 5));
  ad->ShowAd();
  // The ad plays to its end; both rewards are then pending and flying.
  ASSERT_TRUE(RunUntil([this] { return TheRewarder().Pending().size() == 2 && OpenWindow<BossDefeatedWindow>() == nullptr; }));
  // Noted once both rewards are pending. A save written after this point holds them, whereas an
  // earlier one might not.
  const std::uint64_t written = Written();
  ASSERT_TRUE(RunUntil([&] { return Written() > written; }, 1));
  // Had the gems landed already, the kill would prove nothing about rewards in flight.
  ASSERT_FALSE(TheRewarder().Pending().empty()) << "still in the air when that save was written";

  KillAndStart();
  EXPECT_EQ(Gems(), before + Amount(45)) << "what had not landed is paid at the next start";
  EXPECT_TRUE(TheRewarder().Pending().empty());
  // Waits for a save that follows the payment. Without it the second kill could bring back the
  // older file, in which the rewards are still pending.
  ASSERT_TRUE(RunUntil([this] { return Written() >= 1; }));
  KillAndStart();
  // A second payment of the same rewards would give 90 more than before instead of 45.
  EXPECT_EQ(Gems(), before + Amount(45)) << "and only once";
}

TEST_F(RewardWindowsScenario, AGoalReachedOpensItsWindowAndItsCollectButtonPaysTheStep) {
  Start();
  const Amount before = Gems();
  // The step pays 5 Stars for wave 10; the 10 appears in the window's text and the 5 in the
  // wallet.
  Context().Get<GoalCompleted>()->Dispatch(
      10, std::make_shared<Sprite>(Sprite{"UI/Icons/Star"}),
      std::make_shared<GoalStep>(GoalStep{5, 10, "UI/Icons/Star", GoalAchievementType::goalCompleted1}));
  ASSERT_TRUE(RunUntil([this] { return OpenWindow<GoalCompletedWindow>() != nullptr; }, 1));
  GoalCompletedWindow* window = OpenWindow<GoalCompletedWindow>();
  EXPECT_EQ(window->Score(), "Medal earned for wave 10!");
  GameObject* collect = window->collectx1Btn.Get();
  // The button is hidden at first, so the test waits for it as a player would have to.
  ASSERT_TRUE(RunUntil([collect] { return collect->ActiveInHierarchy(); }, 5)) << "collect shows after its delay";
  window->CloseWindow();
  // The Stars are credited some frames after the window closes, hence the wait. With nothing left
  // pending afterwards, the next start has nothing to pay again.
  ASSERT_TRUE(RunUntil([&] { return Gems() == before + Amount(5); }, 5));
  EXPECT_TRUE(TheRewarder().Pending().empty());
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

}  // namespace
}  // namespace mg::test
