#pragma once
// The stages of an Endless mode built from stages, gathered from every remote key that begins
// with "stage", and looked up by their ID after filling.
#include <map>
#include <string>
#include <vector>

#include "core/config/IPostProcessable.h"
#include "modes/stages/EndlessModeStageModel.h"
#include "platform/random/IRandomGenerator.h"

namespace mg {

class EndlessModeConfig : public IPostProcessable {
 public:
  std::vector<EndlessModeStageModel> StageConfigs;

  /// Enters every stage by its ID; a repeated ID is logged and the first stage keeps it.
  void PostProcess() override;

  /// A uniformly drawn stage; null when there is none.
  const EndlessModeStageModel* GetRandom(IRandomGenerator& random) const;
  const EndlessModeStageModel* GetFirstStage(IRandomGenerator& random) const { return GetRandom(random); }
  /// The stage of that ID; a drawn one for an empty or unknown ID.
  const EndlessModeStageModel* GetStageByID(const std::string& id, IRandomGenerator& random) const;
  /// The previous ID: stages do not advance.
  std::string GetNextStageID(const std::string& prevStageID, int) const { return prevStageID; }

  static auto Describe() {
    return Fields(Field("StageConfigs", &EndlessModeConfig::StageConfigs).ConfigKey("stage").MultiConfig());
  }

 private:
  std::map<std::string, std::size_t> byId_;
};

}  // namespace mg
