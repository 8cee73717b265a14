#pragma once
// `--autoplay` as the game loop sees it: starts the simple player once the game has
// started, feeds it before each update, tells when to stop (the turn limit reached between
// two turns, or the run over) and prints the one summary line (wall_ms counts from the
// process's start, turns_per_s from the game's start, when play begins):
//
//   summary: seed=1 turn=57 turns=57 wave=57 score=1234 best=1234 gems=12 saves=40 outcome=over updates=20480 wall_ms=95 turns_per_s=600
#include <chrono>
#include <ctime>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/AutoPlayer.h"

namespace mg {

class GameApplication;
class Host;

class AutoPlaySession {
 public:
  AutoPlaySession(std::uint64_t seed, std::optional<std::int64_t> turns,
                  std::chrono::steady_clock::time_point processStart)
      : seed_(seed), turns_(turns), processStart_(processStart) {}

  /// Before each update.
  void BeforeFrame(GameApplication& app, Host& host);
  /// The turn limit is reached between two turns, or the run is over.
  bool Done() const;
  /// The summary line, without its newline.
  std::string Summary(GameApplication& app, std::int64_t updates) const;
  /// The pace of play for the log (standard error), from the first press on: updates a turn and
  /// the process's CPU time a turn and an update, which other work on the machine changes less
  /// than the wall clock's turns a second.
  std::string Figures() const;

 private:
  std::uint64_t seed_;
  std::optional<std::int64_t> turns_;
  std::chrono::steady_clock::time_point processStart_;
  std::chrono::steady_clock::time_point playStart_;
  std::unique_ptr<AutoPlayer> player_;
  std::clock_t playStartCpu_ = 0;
  std::int64_t playUpdates_ = 0;
  int heartbeatTurns_ = 0;
};

}  // namespace mg
