// The summary line's figures come from the run alone, never from how far background work got.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/RunReadout.h"
#include "modes/session/IGameModeInfo.h"
#include "platform/di/Injector.h"
#include "services/saves/ISaveIoWriter.h"
#include "services/saves/SavePacker.h"
#include "services/saves/SaveWriteQueue.h"

namespace mg::test {
namespace {

// Score, wave and best score are 7, 8 and 9, all different, so a readout that took the wrong one
// of them would not show the 7 the test expects.
class FixedRun : public IGameModeInfo {
 public:
  GameMode Mode() const override { return GameMode::Endless; }
  int Score() const override { return 7; }
  int Wave() const override { return 8; }
  int BestScore() const override { return 9; }
  int EnemiesCome() const override { return 0; }
  int CurrentAttempt() const override { return 1; }
  int RewindsMadeAd() const override { return 0; }
  int SpawnLevelMax() const override { return 1; }
  int GoalProgress() const override { return 0; }
  int GoalTarget() const override { return 0; }
  DailyChallengeGoalType GoalType() const override { return DailyChallengeGoalType::Blocks; }
  const DailyChallengeModeData* Challenge() const override { return nullptr; }
};

// Ignores the document it is given and yields the same three bytes, so the queue has something to
// write whatever is enqueued.
class PlainPacker : public ISavePacker {
 public:
  SaveBytes Pack(const Json&) const override { return {1, 2, 3}; }
  Json Unpack(std::span<const std::uint8_t>) const override { return Json::object(); }
};

// Keeps no tally and touches no disk: each write just reports success, and the count the test
// compares comes from the queue's WrittenCount.
class CountingWriter : public ISaveIoWriter {
 public:
  bool Write(const std::string&, std::span<const std::uint8_t>) override { return true; }
};

TEST(RunReadout, CountsEverySaveTakenWhetherOrNotItsWriteHasEnded) {
  // The worker holds its jobs, as a busy one would when the run stops.
  std::vector<std::function<void()>> held;
  // Takes the jobs of the queue's second callback. Both vectors are declared before the queue
  // because its callbacks hold references to them.
  std::vector<std::function<void()>> mainQueue;
  auto queue = std::make_shared<SaveWriteQueue>(
      std::make_shared<PlainPacker>(), std::make_shared<CountingWriter>(),
      [&](std::function<void()> job) { held.push_back(std::move(job)); },
      [&](std::function<void()> job) { mainQueue.push_back(std::move(job)); });
  Injector context;
  context.Bind<IGameModeInfo>().ToValue(std::make_shared<FixedRun>());
  context.Bind<SaveWriteQueue>().ToValue(queue);

  // A job handed out here only lands in held, so the first readout is taken before any of those
  // jobs has run.
  for (int i = 0; i < 3; ++i) queue->Enqueue(Json::object(), std::make_shared<Transaction>());
  const RunReadout waiting = ReadRun(context);
  EXPECT_EQ(waiting.saves, 3u);
  EXPECT_EQ(waiting.turn, 0);  // the turn count is the Endless mode's, not bound here
  EXPECT_EQ(waiting.score, 7);

  // Held jobs run before the mainQueue ones, so whatever they post there is run too. A job must
  // not add to the vector being walked, since that would invalidate the loop's iterators.
  for (auto& job : held) job();
  for (auto& job : mainQueue) job();
  queue->Pump();
  EXPECT_EQ(queue->WrittenCount(), 3u);
  // WrittenCount has now reached 3 as well, and the readout still says 3, as it did while the jobs
  // were held.
  EXPECT_EQ(ReadRun(context).saves, 3u);
}

}  // namespace
}  // namespace mg::test
