#include "core/startup/SendGameStartedAnalyticsCommand.h"

#include "core/startup/TimeTrackerBeforeGameStart.h"

namespace mg {

void SendGameStartedAnalyticsCommand::Execute() {
  Analytics->TrackGameEvent("LevelStarted", "time_ms", TimeTrackerBeforeGameStart::StopTimer(*Clock));
}

}  // namespace mg
