#include "app/autoplay/AutoPlaySession.h"

#include <cstdio>

#include <fmt/format.h>

#include "app/autoplay/RunReadout.h"
#include "core/app/GameApplication.h"

namespace mg {

void AutoPlaySession::BeforeFrame(GameApplication& app, Host& host) {
  if (!player_ && app.IsGameStarted() && app.Context() != nullptr) {
    player_ = std::make_unique<AutoPlayer>(host, *app.Context(), seed_);
    playStart_ = std::chrono::steady_clock::now();
    playStartCpu_ = std::clock();
  }
  if (!player_) return;
  ++playUpdates_;
  player_->BeforeFrame();
  // A heartbeat per turn on stderr, so a watcher can tell a slow run from a stuck one; stdout
  // keeps its one line.
  if (player_->TurnsPlayed() != heartbeatTurns_) {
    heartbeatTurns_ = player_->TurnsPlayed();
    fmt::print(stderr, "autoplay: turn {}\n", heartbeatTurns_);
  }
}

bool AutoPlaySession::Done() const {
  if (!player_) return false;
  if (player_->RunOver()) return true;
  return turns_ && player_->TurnsPlayed() >= *turns_ && player_->AtTurnBoundary();
}

std::string AutoPlaySession::Summary(GameApplication& app, std::int64_t updates) const {
  RunReadout run;
  if (app.Context() != nullptr) run = ReadRun(*app.Context());
  const int turns = player_ ? player_->TurnsPlayed() : 0;
  const auto now = std::chrono::steady_clock::now();
  const double wallMs = std::chrono::duration<double, std::milli>(now - processStart_).count();
  // The pace of play, from the first press after the game started: the start-up is not a turn.
  const double playSeconds = player_ ? std::chrono::duration<double>(now - playStart_).count() : 0;
  const double perSecond = playSeconds > 0 ? turns / playSeconds : 0;
  const bool over = player_ && player_->RunOver();
  return fmt::format(
      "summary: seed={} turn={} turns={} wave={} score={} best={} gems={} saves={} outcome={} updates={} wall_ms={:.0f} "
      "turns_per_s={:.0f}",
      seed_, run.turn, turns, run.wave, run.score, run.best, run.gems, run.saves, over ? "over" : "playing", updates,
      wallMs, perSecond);
}

}  // namespace mg

namespace mg {

std::string AutoPlaySession::Figures() const {
  const int turns = player_ ? player_->TurnsPlayed() : 0;
  const double cpuMs = player_ ? 1000.0 * double(std::clock() - playStartCpu_) / CLOCKS_PER_SEC : 0;
  const auto per = [](double total, double count) { return count > 0 ? total / count : 0.0; };
  return fmt::format("autoplay: play updates={} updates_per_turn={:.1f} cpu_ms={:.0f} cpu_ms_per_turn={:.3f} "
                     "cpu_ms_per_update={:.4f}",
                     playUpdates_, per(double(playUpdates_), turns), cpuMs, per(cpuMs, turns),
                     per(cpuMs, double(playUpdates_)));
}

}  // namespace mg
