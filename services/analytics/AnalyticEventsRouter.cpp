/*
 * Ties a derived router's subscriptions to its context: PostConstruct sets them up, and the
 * removal signal calls Dispose, which takes them down.
 */
#include "services/analytics/AnalyticEventsRouter.h"

namespace mg {

void AnalyticEventsRouter::PostConstruct() {
  Subscribe();
  subscribed_ = true;
  if (AppContextRemoved* removed = GameModeContextRemoved.Value())
    removed->AddListener(*this, &AnalyticEventsRouter::Dispose);
}

void AnalyticEventsRouter::Dispose() {
  if (!subscribed_) return;
  // Cleared before the teardown, so a nested Dispose returns at once.
  subscribed_ = false;
  if (AppContextRemoved* removed = GameModeContextRemoved.Value())
    removed->RemoveListener(*this, &AnalyticEventsRouter::Dispose);
  Unsubscribe();
}

}  // namespace mg
