/*
 * Exercises the game's signals and their payload records without a board. Listeners are registered
 * under a lifetime owner, either as member functions or as captureless lambdas that receive a
 * caller's object by reference. Dispatch runs them synchronously, so each test can check the
 * results on the next line.
 */
#include "board/signals/GameSignals.h"

#include <gtest/gtest.h>

#include "platform/lifetime/Lifetime.h"

namespace mg {
namespace {

// Serves both as the owner that bounds the subscriptions and as a recorder of what its member
// handlers received.
class Listener : public LifetimeOwner {
 public:
  std::vector<EnemyMoveEndModel> ends;
  std::vector<int> came;
  void OnEnd(const EnemyMoveEndModel& m) { ends.push_back(m); }
  void OnCome(const EnemiesComeModel& m) { came.push_back(m.enemiesCome); }
};

// A move on which blocks came through reports them before it reports its end.
TEST(GameSignals, TurnSignalsCarryTheirPayloadsInOrder) {
  EnemiesComeSignal come;
  EnemyMoveEnd end;
  Listener listener;
  std::vector<std::string> order;
  come.AddListener(listener, &Listener::OnCome);
  end.AddListener(listener, &Listener::OnEnd);
  // Both lambdas write to one vector, which makes the order across two separate signals
  // comparable; the per-signal lists above could not show it.
  come.AddListener(listener, order, [](std::vector<std::string>& o, const EnemiesComeModel&) { o.push_back("come"); });
  end.AddListener(listener, order, [](std::vector<std::string>& o, const EnemyMoveEndModel&) { o.push_back("end"); });

  come.Dispatch(EnemiesComeModel{true, 2});
  end.Dispatch(EnemyMoveEndModel(true, true));
  EXPECT_EQ(listener.came, (std::vector<int>{2}));
  ASSERT_EQ(listener.ends.size(), 1u);
  EXPECT_EQ(listener.ends[0], EnemyMoveEndModel(true, true));
  EXPECT_EQ(order, (std::vector<std::string>{"come", "end"}));
}

TEST(GameSignals, ListenersOfAGoneOwnerAreNotCalled) {
  SetDragEnabledSignal drag;
  int calls = 0;
  {
    // The inner scope destroys the owner while the signal lives on. The first dispatch counts one
    // call and the second must find no listener, so the count stays 1.
    Listener owner;
    drag.AddListener(owner, calls, [](int& n, bool) { ++n; });
    drag.Dispatch(true);
  }
  drag.Dispatch(false);
  EXPECT_EQ(calls, 1);
}

TEST(GameSignals, PayloadRecords) {
  const LevelTelemetry telemetry(-5, 40, 3, 7);
  // The score of -5 is clamped to 0 in both the start and the end record, while the best score of
  // 40 passes through.
  EXPECT_EQ(telemetry.Start.Score, 0);
  EXPECT_EQ(telemetry.Start.BestScore, 40);
  EXPECT_EQ(telemetry.End.Score, 0);
  EXPECT_EQ(telemetry.End.SpawnLevelMax, 7);
  EXPECT_TRUE(telemetry.Defenders.empty());
  EXPECT_EQ(EnemyMoveEndModel(), EnemyMoveEndModel(false, false));
  EXPECT_TRUE(EnemiesComeModel{}.isAnyBlocksLeft);
  EXPECT_EQ(int(LeaveGameArgs::None), 2);
  EXPECT_EQ(int(TutorialState::Close), 2);

  EnemySpawnSignal spawn;
  FieldModel layout;
  Listener owner;
  // Holds the layout's address, so the check inside the listener is on identity: the instructions
  // must carry the same field model, not an equal copy.
  struct Seen {
    const FieldModel* layout;
    int wave = 0;
  } seen{&layout};
  spawn.AddListener(owner, seen, [](Seen& s, const EnemySpawnInstructions& i) {
    s.wave = i.wave;
    EXPECT_EQ(i.fieldModel, s.layout);
    EXPECT_EQ(i.waveInstructions, nullptr);
    EXPECT_EQ(i.SpawnSequence, SpawnerSequence::DailyChallenge);
  });
  spawn.Dispatch(EnemySpawnInstructions{&layout, 12, nullptr, SpawnerSequence::DailyChallenge});
  // Also proves that the listener ran; without this, the expectations inside it would pass
  // unnoticed if it were never called.
  EXPECT_EQ(seen.wave, 12);
}

}  // namespace
}  // namespace mg
