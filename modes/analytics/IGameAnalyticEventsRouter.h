#pragma once
// The game's analytics router as the modes report runs and moves to it. The router serves
// it; with nothing bound the modes report to no one.
#include <string>

namespace mg {

class IGameAnalyticEventsRouter {
 public:
  virtual ~IGameAnalyticEventsRouter() = default;
  /// An Endless run started: continued from a save, after a lost run, or by a restart.
  virtual void EndlessModeStartHandler(bool wasLoaded, bool afterFail, bool restart) = 0;
  /// The Endless run ended (lost, restarted or left).
  virtual void EndlessModeFailHandler() = 0;
  /// A finished move of the player: "DefendersMerge", "DefendersMove", "DefendersSwap",
  /// "DefendersPlacement" or "DefendersPlacementAndMerge".
  virtual void OnPlayerMove(const std::string& type) = 0;
};

}  // namespace mg
