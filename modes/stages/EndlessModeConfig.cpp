/*
 * Indexes the filled stages by ID and serves them by that ID or by a random draw.
 */
#include "modes/stages/EndlessModeConfig.h"

#include "platform/log/Log.h"

namespace mg {

// The index holds positions in StageConfigs, so a later change to that list needs another call.
void EndlessModeConfig::PostProcess() {
  byId_.clear();
  for (std::size_t i = 0; i < StageConfigs.size(); ++i) {
    if (!byId_.emplace(StageConfigs[i].ID, i).second)
      LogErrorF("EndlessModeConfig: the stage ID \"{}\" is used twice; the first stage keeps it", StageConfigs[i].ID);
  }
}

const EndlessModeStageModel* EndlessModeConfig::GetRandom(IRandomGenerator& random) const {
  // Returning here keeps Next from being asked for a draw out of zero stages.
  if (StageConfigs.empty()) return nullptr;
  return &StageConfigs[std::size_t(random.Next(int(StageConfigs.size())))];
}

const EndlessModeStageModel* EndlessModeConfig::GetStageByID(const std::string& id, IRandomGenerator& random) const {
  if (!id.empty()) {
    auto found = byId_.find(id);
    if (found != byId_.end()) return &StageConfigs[found->second];
  }
  return GetRandom(random);
}

}  // namespace mg
