#include "board/config/BoardConfigs.h"

#include "board/defenders/DefenderViewConfig.h"
#include "board/styles/LevelStyleOverrides.h"
#include "board/waves/AttackersSpawnerConfig.h"
#include "core/config/AutoConfigRegistry.h"
#include "core/contracts/InterstitialAdsConfiguration.h"
#include "core/contracts/TutorialConfig.h"

namespace mg {

void RegisterBoardConfigs() {
  AutoConfigRegistry& registry = AutoConfigRegistry::Global();
  registry.Register<LevelStyleOverrides>();
  registry.Register<DefenderViewConfig>();
  registry.Register<AttackersSpawnerConfig>();
  // What the drag input and the merge read of the tutorial's and the ads' configuration.
  registry.Register<TutorialConfig>();
  registry.Register<InterstitialAdsConfiguration>();
}

}  // namespace mg
