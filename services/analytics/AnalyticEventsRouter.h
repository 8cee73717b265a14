#pragma once
// Base of the game's analytics router: it listens to game signals and turns them into
// events. It subscribes right after injection and unsubscribes when its context goes.
//
//   class GameAnalyticsRouter : public AnalyticEventsRouter {
//     Inject<GameOver> gameOver;
//     MG_INJECT_DERIVED(AnalyticEventsRouter, gameOver)
//    protected:
//     void Subscribe() override { gameOver->AddListener(*this, &GameAnalyticsRouter::OnGameOver); }
//     void Unsubscribe() override { gameOver->RemoveListener(*this, &GameAnalyticsRouter::OnGameOver); }
//   };
#include "core/context/StartSignals.h"
#include "core/contracts/IAnalytics.h"
#include "platform/di/Inject.h"
#include "platform/di/LazyInject.h"
#include "platform/lifetime/Lifetime.h"

namespace mg {

class AnalyticEventsRouter : public Injectable, public LifetimeOwner {
 public:
  /// Stops listening to the removal signal and unsubscribes; once.
  void Dispose();

 protected:
  Inject<IAnalytics> Analytics;
  /// The context's removal signal; a context without one never unsubscribes the router.
  LazyInject<AppContextRemoved> GameModeContextRemoved;
  MG_INJECT(Analytics, GameModeContextRemoved)

  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
  /// Subscribes, then listens to the removal signal; a derived hook calls this one first.
  void PostConstruct() override;

 private:
  bool subscribed_ = false;
};

}  // namespace mg
