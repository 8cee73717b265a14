#include "core/logic/GameStartedAwaiter.h"

#include "platform/log/Log.h"

namespace mg {

void GameStartedAwaiter::PostConstruct() {
  GameStartedSignal->AddListener(*this, static_cast<void (GameStartedAwaiter::*)()>(&GameStartedAwaiter::OnGameStarted));
  GameIsReloadingSignal->AddListener(*this, &GameStartedAwaiter::Reset);
}

void GameStartedAwaiter::OnGameStarted(std::function<void()> action) {
  if (!action) return;
  if (gameStarted_) {
    action();
    return;
  }
  actions_.push_back(std::move(action));
}

void GameStartedAwaiter::OnGameStarted() {
  gameStarted_ = true;
  // Actions queued while these run (by an action itself) run in this pass too, after them.
  for (std::size_t i = 0; i < actions_.size() && gameStarted_; ++i) {
    std::function<void()> action = std::move(actions_[i]);
    try {
      action();
    } catch (...) {
      LogCurrentException("an action waiting for the game start failed");
    }
  }
  actions_.clear();
}

void GameStartedAwaiter::Reset() {
  gameStarted_ = false;
  actions_.clear();
}

}  // namespace mg
