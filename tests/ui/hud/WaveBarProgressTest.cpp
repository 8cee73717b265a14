#include "ui/hud/WaveBarProgress.h"

#include <gtest/gtest.h>

namespace mg::test {
namespace {

struct Position {
  int score;
  int position;
  bool firstCompleted;
};

// Scores 1, 11, 21 open a stretch of ten: the bar starts empty and the end marker is fresh.
TEST(WaveBarProgress, PlacesTheScoreInItsStretchOfTen) {
  for (const Position& c : {Position{1, 0, false}, Position{2, 1, true}, Position{10, 9, true}, Position{11, 0, false},
                            Position{20, 9, true}, Position{21, 0, false}}) {
    const WaveBarProgress bar = WaveBarProgress::At(c.score, 10, 40);
    EXPECT_EQ(bar.position, c.position) << "score " << c.score;
    EXPECT_EQ(bar.firstCompleted, c.firstCompleted) << "score " << c.score;
  }
}

struct MegaCase {
  int bossInterval, megaInterval;
  int score;
  bool mega;
};

TEST(WaveBarProgress, MarksTheStretchesThatEndWithTheMegaBoss) {
  const MegaCase cases[] = {
      // Every 40 turns: scores 31-40 and 71-80 lead to the mega boss.
      {10, 40, 30, false}, {10, 40, 31, true}, {10, 40, 40, true}, {10, 40, 41, false},
      {10, 40, 70, false}, {10, 40, 71, true}, {10, 40, 80, true}, {10, 40, 81, false},
      // More often than once a stretch: only scores 31-40.
      {10, 5, 30, false}, {10, 5, 31, true}, {10, 5, 40, true}, {10, 5, 71, false},
      // A boss every 15 and a mega boss every 30 (the packaged schedule): every second stretch
      // ends with the mega boss, at 30, 60, 90.
      {15, 30, 15, false}, {15, 30, 16, true}, {15, 30, 30, true}, {15, 30, 31, false},
      {15, 30, 46, true}, {15, 30, 60, true}, {15, 30, 61, false},
      // Every 20 turns with stretches of ten: 20, 40.
      {10, 20, 11, true}, {10, 20, 20, true}, {10, 20, 21, false}, {10, 20, 31, true},
  };
  for (const MegaCase& c : cases)
    EXPECT_EQ(WaveBarProgress::At(c.score, c.bossInterval, c.megaInterval).megaBoss, c.mega)
        << "boss every " << c.bossInterval << ", mega boss every " << c.megaInterval << ", score " << c.score;
}

TEST(WaveBarProgress, FollowsTheBossIntervalAndShowsOncePastTheFirstStretch) {
  EXPECT_FALSE(WaveBarProgress::At(10, 10, 40).pastFirstStretch);
  EXPECT_TRUE(WaveBarProgress::At(11, 10, 40).pastFirstStretch);
  const WaveBarProgress fifteen = WaveBarProgress::At(17, 15, 30);
  EXPECT_EQ(fifteen.stretch, 15);
  EXPECT_EQ(fifteen.position, 1);
  EXPECT_FALSE(WaveBarProgress::At(15, 15, 30).pastFirstStretch);
  // No boss in the schedule: stretches of ten, as the bar was drawn for.
  EXPECT_EQ(WaveBarProgress::At(11, 0, 0).stretch, 10);
  EXPECT_EQ(WaveBarProgress::At(11, 0, 0).position, 0);
}

}  // namespace
}  // namespace mg::test
